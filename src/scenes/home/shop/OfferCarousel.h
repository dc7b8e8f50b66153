#pragma once

#include "engine/ui/RectTransform.h"

namespace tc {

class ScrollMagnet;

inline constexpr float kCarouselHeight = 166;

/// The three bundles and their page dots, at the top of the shop's scrolled content.
ScrollMagnet& addOfferCarousel(RectTransform& content);

} // namespace tc
