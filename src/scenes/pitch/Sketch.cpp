/*
 * Draws strokes with soft edges by measuring each pixel's distance to a line segment and blending
 * the paint in by cover.
 */
#include "scenes/pitch/Sketch.h"

namespace tc {

namespace {

/// `share` of 256 parts of `over`, two channels at a time.
std::uint32_t mixed(std::uint32_t under, std::uint32_t over, std::uint32_t share) {
    // Keeps every other byte, which leaves each channel 8 spare bits: 255 * 256 still fits in 16,
    // so channels cannot spill over while `share` is at most 256.
    constexpr std::uint32_t kEvenBytes = 0x00FF00FF;
    const auto mix = [share](std::uint32_t a, std::uint32_t b) {
        return (((a & kEvenBytes) * (256 - share) + (b & kEvenBytes) * share) >> 8) & kEvenBytes;
    };
    return mix(under, over) | mix(under >> 8, over >> 8) << 8;
}

// The second remainder handles negatives: -3 in a size of 64 gives 61.
int wrapped(int value, int size) { return value >= 0 && value < size ? value : (value % size + size) % size; }

} // namespace

Sketch::Sketch(Size size, Color ground) : bitmap_(size) { std::ranges::fill(bitmap_.pixels, ground.packed()); }

void Sketch::stroke(Vec2 from, Vec2 to, float radius, Color color) {
    const Size first{glm::floor(glm::min(from, to) - radius)};
    const Size last{glm::floor(glm::max(from, to) + radius)};
    const Vec2 span = to - from;
    // The floor keeps a dot, whose span is zero, from dividing by zero.
    const Vec2 perLength = span / std::max(glm::dot(span, span), 1e-6F);
    const std::uint32_t paint = color.withAlpha(1).packed();

    for (int y = first.y; y <= last.y; ++y) {
        const int row = wrapped(y, bitmap_.size.y);
        if (row != y && !wrapsVertically) continue;
        for (int x = first.x; x <= last.x; ++x) {
            const Vec2 offset = Vec2{x, y} + 0.5F - from;
            // Full cover half a pixel inside the radius, none half a pixel outside.
            const float cover = radius + 0.5F - glm::length(offset - span * clamp01(glm::dot(offset, perLength)));
            if (cover <= 0) continue;
            std::uint32_t& pixel = bitmap_.at(wrapped(x, bitmap_.size.x), row);
            pixel = mixed(pixel, paint, static_cast<std::uint32_t>(std::min(cover, 1.0F) * color.a * 256));
        }
    }
}

} // namespace tc
