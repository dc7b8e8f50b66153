/*
 * Measures the element's resting place once and derives each shifted placement from it. The
 * banner's events lead to `CheckOrientationChange` and `RestoreAdjust`; if either needs the
 * resting place before it is known, it starts `capture`, which calls both again when done.
 */
#include "game/home/ads/NotchAdjuster.h"

#include "engine/animation/Animation.h"
#include "engine/ui/RectTransform.h"
#include "game/home/ads/MacroAdsManager.h"

namespace tc {

void NotchAdjuster::onEnable() {
    if (isBannerAdjuster) {
        MacroAdsManager::onBannerShown.subscribe(whileEnabled(), [this] { CheckOrientationChange(); });
        MacroAdsManager::onBannerClosed.subscribe(whileEnabled(), [this] { RestoreAdjust(); });
    }
    if (needEnableReAdjust) startRoutine(capture());
}

void NotchAdjuster::start() {
    if (!needEnableReAdjust) startRoutine(capture());
}

Routine NotchAdjuster::capture() {
    // An opening animation has to finish first, or a half-way pose would be taken for the resting
    // place.
    if (const auto* anim = object().get<Animation>()) {
        co_await seconds(anim->length(), anim->timeBase);
    } else {
        co_await nextFrame();
    }
    // Kept from the first time on, because a later capture may find the element already moved.
    if (!original) {
        const auto* rect = object().get<RectTransform>();
        original = {object().localScale(), rect ? rect->anchoredPosition() : Vec2{object().localPosition()},
                    rect ? rect->sizeDelta() : Vec2{1}};
    }
    RestoreAdjust();
    CheckOrientationChange();
}

void NotchAdjuster::CheckOrientationChange() {
    const auto& manager = MacroAdsManager::Instance;
    if (!manager || !isBannerAdjuster || !manager->IsBannerShown) return;
    if (!original) {
        startRoutine(capture());
        return;
    }
    if (scaleAdjust) object().setLocalScale(scaleAmount);
    moving.stop();
    moving = startRoutine(move());
}

Routine NotchAdjuster::move() {
    const auto* anim = object().get<Animation>();
    if (anim && anim->enabled() && anim->playAutomatically && anim->findClip() && !anim->findClip()->loops()) {
        co_await seconds(anim->length(), anim->timeBase);
    }
    // The default 30 makes 45: the element moves by 45, or with `anchorAdjust` loses 45 in height
    // and rises 22.5, which under a centred pivot leaves its top edge in place.
    const float finalAdjust = adjustAmount + kBannerAllowance;
    if (anchorAdjust) {
        place({0, finalAdjust / 2}, finalAdjust);
    } else {
        place({0, topAdjust ? -finalAdjust : finalAdjust}, 0);
    }
}

void NotchAdjuster::RestoreAdjust() {
    if (!original) {
        startRoutine(capture());
        return;
    }
    // A move still waiting for its animation would otherwise shift the element after the banner
    // has gone.
    moving.stop();
    place({}, 0);
    if (scaleAdjust) object().setLocalScale(original->localScale);
}

// Offsets count from the resting place, not from the current one, so repeated calls do not add up.
void NotchAdjuster::place(Vec2 offset, float shrink) const {
    if (!original) return;
    if (auto* rect = object().get<RectTransform>()) {
        if (anchorAdjust) rect->setSizeDelta(original->sizeDelta - Vec2{0, shrink});
        rect->setAnchoredPosition(original->position + offset);
    } else {
        object().setLocalPosition({original->position + offset, object().localPosition().z});
    }
}

} // namespace tc
