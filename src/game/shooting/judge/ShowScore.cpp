/*
 * Moves and fades the label by fixed steps per frame, not per second, so how long it lasts depends
 * on the frame rate.
 */
#include "game/shooting/judge/ShowScore.h"

#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace tc {

void ShowScore::update() {
    constexpr float kFadePerFrame = 0.1F;
    constexpr float kRisePerFrame = 0.05F;
    MyAlpha -= kFadePerFrame;
    MyText->color = object().require<Image>().color = kWhite.withAlpha(clamp01(MyAlpha));
    object().translate(kUp * kRisePerFrame);
    if (MyAlpha <= 0) world().destroy(object());
}

} // namespace tc
