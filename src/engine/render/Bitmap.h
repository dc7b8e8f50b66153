#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tc {

/// Pixels in memory, as `Color::packed` gives them, the bottom row first.
struct Bitmap {
    Size size;
    std::vector<std::uint32_t> pixels;

    Bitmap() = default;
    explicit Bitmap(Size extent) : size(extent), pixels(static_cast<std::size_t>(extent.x) * extent.y) {}

    /// `colorAt` is asked for the middle of each pixel, in fractions from the bottom left.
    static Bitmap paint(Size size, const std::function<Color(Vec2)>& colorAt);
    static std::optional<Bitmap> readPng(const std::string& file);
    /// The picture in a PNG file's bytes, as a download brings them. None for one larger than `largestSide`.
    static std::optional<Bitmap> decodePng(std::string_view bytes, int largestSide = 8192);
    static std::optional<Size> readPngSize(const std::string& file);
    [[nodiscard]] bool writePng(const std::string& file) const;

    std::uint32_t& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * size.x + x]; }
    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * size.x + x]; }

    void premultiplyAlpha();
    /// Each pixel the mean of two by two, an odd row or column's last one alone.
    Bitmap halved() const;
    /// The next smaller size of its mipmaps, as the graphics library counts them: an odd row or column's last pixel
    /// is left out.
    Bitmap nextMipmap() const;
    /// With its outermost pixels repeated once all round.
    Bitmap bordered() const;

private:
    Bitmap halvedTo(Size half) const;
};

} // namespace tc
