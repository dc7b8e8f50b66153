/*
 * Adds up the bytes of the name to pick one of six colours, then works out each pixel on its own
 * from discs: two for the figure, one for the white rim and one for the round outline. Measures
 * are fractions of the side, so the same drawing serves any size. Nothing is kept between calls,
 * so equal names and sizes give equal pixels.
 */
#include "protocol/Badge.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace tc {

namespace {

struct Rgb {
    float r, g, b;
};

constexpr std::array<std::uint32_t, 6> kBadgeColors{0x2F9BFF, 0x34C759, 0xFF8A1F, 0xF0464B, 0x9B5CF6, 0x14B8B0};

/// How much of the pixel at (x, y) a disc covers, all in fractions of the side.
float disc(float x, float y, float centreX, float centreY, float radius, int pixels) {
    const float distance = std::hypot(x - centreX, y - centreY);
    // The edge fades over one pixel: a pixel centre on the circle gives 0.5, half a pixel further
    // in gives 1, half a pixel further out gives 0.
    return std::clamp((radius - distance) * static_cast<float>(pixels) + 0.5F, 0.0F, 1.0F);
}

// Rounds to the nearest step: 0.5 gives 255, then 256 / 2 = 128, and 1 gives 510, then 511 / 2 =
// 255.
std::uint32_t byte(float value) { return (static_cast<std::uint32_t>(std::clamp(value, 0.0F, 1.0F) * 510) + 1) / 2; }

} // namespace

std::vector<std::uint32_t> paintBadge(std::string_view name, int pixels) {
    const unsigned sum = std::accumulate(name.begin(), name.end(), 0U, [](unsigned total, char each) {
        // Without the cast a byte above 0x7F would count as negative where char is signed, and
        // pick another colour there.
        return total + static_cast<unsigned char>(each);
    });
    const std::uint32_t hex = kBadgeColors.at(sum % kBadgeColors.size());
    const Rgb badge{static_cast<float>((hex >> 16) & 0xFF) / 255, static_cast<float>((hex >> 8) & 0xFF) / 255,
                    static_cast<float>(hex & 0xFF) / 255};

    std::vector<std::uint32_t> out(static_cast<std::size_t>(pixels) * pixels);
    for (int row = 0; row < pixels; ++row) {
        for (int column = 0; column < pixels; ++column) {
            const float x = (static_cast<float>(column) + 0.5F) / static_cast<float>(pixels);
            const float y = (static_cast<float>(row) + 0.5F) / static_cast<float>(pixels);
            const float figure =
                std::max(disc(x, y, 0.5F, 0.6F, 0.17F, pixels), disc(x, y, 0.5F, 0.06F, 0.33F, pixels));
            const float rim = 1 - disc(x, y, 0.5F, 0.5F, 0.45F, pixels);
            const float white = std::max(figure, rim);
            const float shade = 0.75F + 0.25F * y;
            const auto channel = [&](float ground) { return byte(ground * shade + (1 - ground * shade) * white); };
            // Between 0.45 and 0.49 the rim shows as a white ring. Further out the colour stays
            // white and only the alpha falls to 0.
            const float alpha = disc(x, y, 0.5F, 0.5F, 0.49F, pixels);
            out[static_cast<std::size_t>(row) * pixels + column] =
                channel(badge.r) | channel(badge.g) << 8 | channel(badge.b) << 16 | byte(alpha) << 24;
        }
    }
    return out;
}

} // namespace tc
