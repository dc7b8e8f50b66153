/*
 * A colour of four floats with the arithmetic for tinting, shading and blending. Results may leave
 * 0..1 in between, since only packed() clamps the channels.
 */
#pragma once

#include <algorithm>
#include <cstdint>

namespace tc {

/// An sRGB colour with straight alpha, each channel 0..1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color hex(std::uint32_t rgb, float alpha = 1) {
        // Red is the highest of the three bytes, the reverse of packed(): 0xFF8000 gives red 1,
        // green 128/255 and blue 0.
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFF) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }
    constexpr Color operator*(Color tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
    constexpr bool operator==(const Color&) const = default;

    /// Red in the lowest byte.
    constexpr std::uint32_t packed() const {
        // Doubling, adding 1 and halving rounds to the nearest byte: 0.5 becomes 255, then 256 / 2
        // = 128, where plain truncation would give 127.
        const auto byte = [](float value) {
            return (static_cast<std::uint32_t>(std::clamp(value, 0.0F, 1.0F) * 510) + 1) / 2;
        };
        return byte(r) | byte(g) << 8 | byte(b) << 16 | byte(a) << 24;
    }
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

constexpr Color lerp(Color from, Color to, float t) {
    t = std::clamp(t, 0.0F, 1.0F);
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

} // namespace tc
