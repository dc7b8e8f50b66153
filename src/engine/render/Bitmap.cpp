/*
 * Reads, writes and reshapes pictures of four-byte pixels. Rows lie bottom first in memory but top
 * first in a PNG, so both decoding and encoding turn them over. Resizing and bordering build a new
 * bitmap through generate, which asks a function for each pixel, while premultiplyAlpha changes
 * the pixels in place.
 */
#include "engine/render/Bitmap.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>

namespace tc {

namespace {

constexpr int kChannels = 4;

template <class PixelAt> Bitmap generate(Size size, const PixelAt& pixelAt) {
    Bitmap bitmap{size};
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) bitmap.at(x, y) = pixelAt(x, y);
    }
    return bitmap;
}

} // namespace

Bitmap Bitmap::paint(Size size, const std::function<Color(Vec2)>& colorAt) {
    // In a row of four, the pixels are asked for at 0.125, 0.375, 0.625 and 0.875.
    return generate(size, [&](int x, int y) { return colorAt((Vec2{x, y} + 0.5F) / Vec2{size}).packed(); });
}

std::optional<Bitmap> Bitmap::readPng(const std::string& file) {
    // A file that cannot be opened gives no bytes, which decodePng answers with none.
    std::ifstream in{file, std::ios::binary};
    const std::string bytes{std::istreambuf_iterator<char>{in}, std::istreambuf_iterator<char>{}};
    return decodePng(bytes);
}

std::optional<Bitmap> Bitmap::decodePng(std::string_view bytes, int largestSide) {
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) return std::nullopt;
    const auto* begin = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = static_cast<int>(bytes.size());
    Size size;
    // This reads only the header, so an oversized picture is turned away before any memory is
    // taken for its pixels.
    if (stbi_info_from_memory(begin, length, &size.x, &size.y, nullptr) == 0 || size.x > largestSide ||
        size.y > largestSide) {
        return std::nullopt;
    }
    // The file's rows run from the top, ours from the bottom. Turning them here rather than through the decoder's
    // own switch, which is shared by every thread, lets pictures be decoded on several at once.
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> data{
        stbi_load_from_memory(begin, length, &size.x, &size.y, nullptr, kChannels), &stbi_image_free};
    if (!data) return std::nullopt;
    Bitmap bitmap{size};
    const auto rowBytes = static_cast<std::size_t>(size.x) * kChannels;
    for (int row = 0; row < size.y; ++row) {
        std::memcpy(&bitmap.at(0, size.y - 1 - row), data.get() + rowBytes * static_cast<std::size_t>(row), rowBytes);
    }
    return bitmap;
}

std::optional<Size> Bitmap::readPngSize(const std::string& file) {
    Size size;
    if (stbi_info(file.c_str(), &size.x, &size.y, nullptr) == 0) return std::nullopt;
    return size;
}

bool Bitmap::writePng(const std::string& file) const {
    std::ofstream out{file, std::ios::binary};
    const auto append = [](void* stream, void* bytes, int count) {
        static_cast<std::ofstream*>(stream)->write(static_cast<const char*>(bytes), count);
    };
    // A setting of the whole library, not of this call: it makes the writer begin with the last
    // row in memory, our top one.
    stbi_flip_vertically_on_write(1);
    const bool encoded =
        stbi_write_png_to_func(append, &out, size.x, size.y, kChannels, pixels.data(), size.x * kChannels) != 0;
    // Closing flushes what is still buffered, so a write that fails only then still shows in
    // good().
    out.close();
    return encoded && out.good();
}

void Bitmap::premultiplyAlpha() {
    for (std::uint32_t& pixel : pixels) {
        const std::uint32_t alpha = pixel >> 24;
        if (alpha == 0xFF) continue;
        // Adding 127 rounds to the nearest: 201 at alpha 128 gives (25728 + 127) / 255 = 101,
        // where plain division would give 100.
        const auto scaled = [&](int shift) { return (((pixel >> shift) & 0xFF) * alpha + 127) / 255 << shift; };
        pixel = scaled(0) | scaled(8) | scaled(16) | alpha << 24;
    }
}

// Rounds up where nextMipmap rounds down: a side of 5 becomes 3 here and 2 there. A side of 1
// stays 1 in both.
Bitmap Bitmap::halved() const { return halvedTo((size + 1) / 2); }

Bitmap Bitmap::nextMipmap() const { return halvedTo(glm::max(size / 2, Size{1})); }

Bitmap Bitmap::halvedTo(Size half) const {
    return generate(half, [this](int x, int y) {
        // Past the edge the last pixel stands in for its missing neighbour: in a row of five,
        // pixel 2 reads column 4 twice.
        const int right = std::min(2 * x + 1, size.x - 1);
        const int top = std::min(2 * y + 1, size.y - 1);
        // Two channels at a time, each with room to carry.
        constexpr std::uint32_t kEvenBytes = 0x00FF00FF;
        // Starting each channel at 2 makes the shift round: 1, 2, 2 and 2 give (7 + 2) >> 2 = 2. A
        // sum reaches at most 4 * 255 + 2 = 1022, which fits the 16 bits it has.
        std::uint32_t even = 0x00020002;
        std::uint32_t odd = even;
        for (const std::uint32_t pixel : {at(2 * x, 2 * y), at(right, 2 * y), at(2 * x, top), at(right, top)}) {
            even += pixel & kEvenBytes;
            odd += (pixel >> 8) & kEvenBytes;
        }
        return ((even >> 2) & kEvenBytes) | ((odd >> 2) & kEvenBytes) << 8;
    });
}

Bitmap Bitmap::bordered() const {
    // For a width of 4, the six new columns read the old columns 0, 0, 1, 2, 3 and 3.
    return generate(size + 2, [this](int x, int y) {
        return at(std::clamp(x - 1, 0, size.x - 1), std::clamp(y - 1, 0, size.y - 1));
    });
}

} // namespace tc
