/*
 * Lowers the alpha by 0.01 a frame, so at 60 frames a second the fade takes about 1.7 seconds.
 */
#include "game/shooting/judge/FadeOut.h"

#include "engine/render/MeshRenderer.h"

namespace tc {

Routine FadeOut::fade() {
    constexpr float kStep = 0.01F;
    float& alpha = object().require<MeshRenderer>().material().color.a;
    for (alpha = 1; alpha > 0; alpha -= kStep) co_await endOfFrame();
    object().setActive(false);
}

} // namespace tc
