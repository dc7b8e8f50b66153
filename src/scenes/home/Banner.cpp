/*
 * Both helpers attach a NotchAdjuster and return the object they were given, so calls can be
 * nested; the second builds on the first and adds only the anchor mode.
 */
#include "scenes/home/Banner.h"

#include "engine/scene/Object.h"
#include "game/home/ads/NotchAdjuster.h"
#include "platform/ads/Ads.h"

namespace tc {

Object& makeRoomForBanner(Object& object) {
    auto& adjuster = object.add<NotchAdjuster>();
    adjuster.isBannerAdjuster = true;
    adjuster.needEnableReAdjust = true;
    adjuster.adjustAmount = Ads::kBannerSize.y - NotchAdjuster::kBannerAllowance;
    return object;
}

Object& shrinkForBanner(Object& object) {
    makeRoomForBanner(object).require<NotchAdjuster>().anchorAdjust = true;
    return object;
}

} // namespace tc
