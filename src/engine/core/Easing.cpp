/*
 * Maps progress to eased progress with one formula for each kind. Out kinds mirror their In kinds
 * by working on what is left, 1 - t.
 */
#include "engine/core/Easing.h"

#include "engine/core/Math.h"

namespace tc {

namespace {

float inBack(float t) {
    constexpr float kOvershoot = 1.70158F;
    // Dips below 0 before it rises: at t = 0.5 it is about -0.088, and at 1 exactly the full way.
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float outBounce(float t) {
    const auto arc = [t](float peak, float height) {
        const float x = t * 2.75F - peak;
        return x * x + height;
    };
    // Four parabolas, of which the lowest counts at any moment. At t = 0.5 the second wins with
    // about 0.766, and at 1 the last gives 1.
    return std::min({arc(0, 0), arc(1.5F, 0.75F), arc(2.25F, 0.9375F), arc(2.625F, 0.984375F)});
}

} // namespace

float ease(Ease kind, float t) {
    t = clamp01(t);
    const float left = 1 - t;
    switch (kind) {
    case Ease::Linear: break;
    case Ease::Hold: return t < 1 ? 0 : 1;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - left * left;
    case Ease::InOutQuad: return t < 0.5F ? 2 * t * t : 1 - 2 * left * left;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 - left * left * left;
    case Ease::InOutCubic: return t < 0.5F ? 4 * t * t * t : 1 - 4 * left * left * left;
    case Ease::InOutSine: return (1 - std::cos(t * kPi)) / 2;
    case Ease::InBack: return inBack(t);
    case Ease::OutBack: return 1 - inBack(left);
    case Ease::OutBounce: return outBounce(t);
    }
    return t;
}

} // namespace tc
