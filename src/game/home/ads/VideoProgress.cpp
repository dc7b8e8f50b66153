/*
 * Reads the seconds left from the `AdCard` on the same object at each update and derives the bar,
 * countdown and button from them.
 */
#include "game/home/ads/VideoProgress.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Localization.h"
#include "platform/ads/HouseAds.h"

namespace tc {

void VideoProgress::update() {
    const float left = object().require<AdCard>().secondsLeft;
    bar->fillAmount = 1 - left / AdCard::kVideoSeconds;
    // Rounded up, so 0.2 seconds still reads as 1.
    countdown->text = localized("Ad.RewardIn", std::to_string(static_cast<int>(std::ceil(left))));
    countdown->object().setActive(left > 0);
    collectButton->setActive(left <= 0);
}

} // namespace tc
