/*
 * Works out, for a point on a shirt, how much of the pattern's colour shows there. `patternShare`
 * asks `shapeOf` for a signed distance and turns it into a share with a soft edge; the gradient
 * alone skips the distance. The small helpers fold the plane into repeating cells, so one band or
 * dot serves a whole shirt.
 */
#include "scenes/figure/KitPainter.h"

namespace tc {

namespace {

// Shapes are signed distances in metres: positive inside.

constexpr float kChestY = 0.39F;

float band(float value, float width) { return width / 2 - std::abs(value); }
/// From the nearest multiple of `period`.
float repeated(float value, float period) { return value - period * std::round(value / period); }
float bands(float value, float period, float width) { return band(repeated(value, period), width); }
// Inside exactly one of two shapes. With 0.02 and -0.03 it gives 0.02; with 0.02 and 0.03 it gives
// -0.02, so the overlap counts as outside.
float either(float a, float b) { return std::min(std::max(a, b), -std::min(a, b)); }
float checks(Vec2 p, float cell) { return either(bands(p.x, 2 * cell, cell), bands(p.y, 2 * cell, cell)); }

float dots(Vec2 p) {
    constexpr float kPitch = 0.09F;
    // Two square grids, the second half a pitch along both axes, set the dots in staggered rows.
    const auto toGrid = [](Vec2 q) { return glm::length(Vec2{repeated(q.x, kPitch), repeated(q.y, kPitch)}); };
    return 0.016F - std::min(toGrid(p), toGrid(p + kPitch / 2));
}

float flames(Vec2 p) {
    const float x = p.x + 0.014F * std::sin(p.y * 42);
    const float tongue = 1 - std::sqrt(std::abs(repeated(x, 0.085F)) / 0.0425F);
    // The height left below the flame's tip is scaled down, because the sides are steep and the
    // edge is nearer sideways than upwards.
    return (0.1F + tongue * (0.27F + 0.07F * std::cos(p.x * 37)) - p.y) * 0.3F;
}

float tiger(Vec2 p) {
    const float fromMiddle = std::abs(p.x);
    // The left half is shifted by nearly half a period, so the stripes don't meet in the middle,
    // where they taper to nothing.
    const float y = p.y - fromMiddle * 0.45F + 0.009F * std::sin(p.x * 48 + p.y * 20) + (p.x < 0 ? 0.04F : 0);
    return bands(y, 0.085F, fromMiddle * 0.26F);
}

float blotches(Vec2 p) {
    return 0.015F *
           (std::sin(p.x * 41 + 2 * std::sin(p.y * 29)) + std::sin(p.y * 53 + 2.3F * std::sin(p.x * 23 + 1)) - 0.25F);
}

float shapeOf(KitPattern pattern, Vec2 p) {
    switch (pattern) {
    case KitPattern::Stripes: return bands(p.x + 0.06F, 0.12F, 0.06F);
    case KitPattern::Pinstripes: return bands(p.x, 0.048F, 0.006F);
    case KitPattern::Hoops: return bands(p.y - kChestY, 0.14F, 0.07F);
    // The factors 0.82 and 0.57 form a direction of about unit length, which keeps the distance in
    // metres.
    case KitPattern::Sash: return band(p.x * 0.82F - (p.y - 0.29F) * 0.57F, 0.1F);
    case KitPattern::Halves: return p.x;
    case KitPattern::Quarters: return either(p.x, p.y - 0.28F);
    case KitPattern::Checks: return checks(p + 0.0375F, 0.075F);
    case KitPattern::Shoulders: return p.y - 0.46F + 0.9F * p.x * p.x;
    case KitPattern::Band: return band(p.y - kChestY + 0.02F, 0.11F);
    case KitPattern::Column: return band(p.x, 0.12F);
    case KitPattern::Cross: return std::max(band(p.x, 0.075F), band(p.y - kChestY + 0.02F, 0.075F));
    case KitPattern::Chevron: return band(p.y - 0.31F - std::abs(p.x) * 0.7F, 0.085F);
    case KitPattern::Zigzag: return bands(p.y + std::abs(repeated(p.x, 0.09F)), 0.12F, 0.05F);
    case KitPattern::Diamonds: return checks({p.x + p.y * 0.65F, p.x - p.y * 0.65F}, 0.1F);
    case KitPattern::Dots: return dots(p);
    case KitPattern::Waves: return bands(p.y + 0.016F * std::sin(p.x * 45), 0.1F, 0.04F);
    case KitPattern::Flames: return flames(p);
    case KitPattern::Tiger: return tiger(p);
    case KitPattern::Camouflage: return blotches(p);
    default: return -1;
    }
}

} // namespace

float patternShare(KitPattern pattern, Vec2 point, float blur) {
    if (pattern == KitPattern::Gradient) return glm::smoothstep(0.0F, 1.0F, inverseLerp(0.48F, 0.02F, point.y));
    // An edge lies at a share of one half: with a blur of 0.004, a point 0.001 inside gets 0.75.
    // `blur` must be above 0.
    return clamp01(shapeOf(pattern, point) / blur + 0.5F);
}

KitPattern readKitPattern(const Table::Row& row, std::string_view column) {
    // The result is cast straight to the enum, so these words must keep the order of its members.
    return static_cast<KitPattern>(
        row.choice(column, {"plain",    "stripes", "pinstripes", "hoops",  "sash",   "halves",    "quarters", "checks",
                            "gradient", "sleeves", "shoulders",  "band",   "column", "cross",     "chevron",  "zigzag",
                            "diamonds", "dots",    "waves",      "flames", "tiger",  "camouflage"}));
}

} // namespace tc
