/*
 * Makes a texture's pixels from its source as late as possible and moves them to the graphics
 * side. `prepare` does the slow part, decoding, premultiplying and shrinking, and parks the result
 * in `prepared_`; `bind` uploads that, or makes it on the spot if nothing was prepared.
 * `prepareAll` spreads the first over threads and keeps the second on the calling thread, where
 * the GL context is current. Once `gpu_` is set, `bind` does no more than bind.
 */
#include "engine/render/Texture.h"

#include "engine/core/Parallel.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <bit>
#include <map>

namespace tc {

namespace {

std::uint64_t textureCount = 0;

/// Those of stored files are numbered apart from the rest, one number for each file.
std::uint64_t nextSerial(const std::string& file) {
    ++textureCount;
    if (file.empty()) return textureCount;
    static std::map<std::string, std::uint64_t, std::less<>> files;
    constexpr std::uint64_t kStored = std::uint64_t{1} << 63;
    // The top bit keeps these apart from plain counts. The first file gets 2^63, the second 2^63 +
    // 1, and a file opened again finds its old number.
    return files.try_emplace(file, kStored | files.size()).first->second;
}

/// Down to a pixel, as the graphics library counts them.
int mipmapCount(Size size) { return static_cast<int>(std::bit_width(static_cast<unsigned>(std::max(size.x, size.y)))); }

/// The picture and its mipmaps, down to a pixel.
std::vector<Bitmap> mipmapsOf(Bitmap picture) {
    std::vector<Bitmap> levels;
    levels.push_back(std::move(picture));
    while (levels.back().size.x > 1 || levels.back().size.y > 1) levels.push_back(levels.back().nextMipmap());
    return levels;
}

} // namespace

TexturePtr Texture::open(const std::string& file) {
    // Reads no more than the size, so a file whose pixels later fail to decode still opens; it
    // then shows as a blank of that size.
    const auto size = Bitmap::readPngSize(file);
    if (!size) return nullptr;
    return std::make_shared<Texture>(
        *size, [file] { return Bitmap::readPng(file).value_or(Bitmap{}); }, file);
}

std::uint64_t Texture::madeSoFar() { return textureCount; }

void Texture::prepareAll(std::vector<Preparation> preparations) {
    std::erase_if(preparations, [](const Preparation& each) { return !each.texture->needsPixels(); });
    // Sorting by address brings duplicates together for `unique`. Two threads must not prepare the
    // same texture.
    std::ranges::sort(preparations, {}, &Preparation::texture);
    const auto [first, last] = std::ranges::unique(preparations, {}, &Preparation::texture);
    preparations.erase(first, last);

    // The largest first, so that they are made side by side. Each batch goes to the driver before the next is made,
    // which bounds the pixels that wait in memory at once.
    const auto bytesOf = [](const Preparation& each) {
        return 4 * static_cast<std::size_t>(each.texture->size_.x) * static_cast<std::size_t>(each.texture->size_.y);
    };
    std::ranges::stable_sort(preparations, std::greater{}, bytesOf);
    constexpr std::size_t kBatchBytes = std::size_t{12} << 20;
    for (auto batch = preparations.begin(); batch != preparations.end();) {
        auto end = batch;
        // The first of a batch is taken whatever its size, or the loop would never move on. At 4
        // bytes a pixel, three pictures of 1024 x 1024 fill the 12 MiB, while one of 2048 x 2048,
        // 16 MiB, goes alone. The smaller sizes are not counted.
        for (std::size_t bytes = 0;
             end != preparations.end() && (end == batch || bytes + bytesOf(*end) <= kBatchBytes);)
            bytes += bytesOf(*end++);
        inParallel(static_cast<std::size_t>(end - batch), [batch](std::size_t i) {
            const Preparation& each = batch[static_cast<std::ptrdiff_t>(i)];
            each.texture->prepare(each.mipmapped);
        });
        for (; batch != end; ++batch) {
            if (batch->mipmapped) batch->texture->bind();
        }
    }
}

TexturePtr Texture::generate(Size size, Source source) { return std::make_shared<Texture>(size, std::move(source)); }

TexturePtr Texture::paint(Size size, std::function<Color(Vec2)> colorAt) {
    return generate(size, [size, colorAt = std::move(colorAt)] { return Bitmap::paint(size, colorAt); });
}

Texture::Texture(Size size, Source source, std::string file)
    : size_(size), source_(std::move(source)), file_(std::move(file)), serial_(nextSerial(file_)) {}

Bitmap Texture::premultipliedPixels() const {
    Bitmap bitmap = source_();
    // `bind` reserves storage by `size_`, so pixels of another size are replaced by a blank that
    // fits.
    if (bitmap.size != size_) return Bitmap{size_};
    bitmap.premultiplyAlpha();
    return bitmap;
}

void Texture::prepare(bool mipmapped) {
    if (!needsPixels()) return;
    try {
        Bitmap pixels = premultipliedPixels();
        if (mipmapped) {
            prepared_ = mipmapsOf(std::move(pixels));
        } else {
            prepared_.push_back(std::move(pixels));
        }
    } catch (...) {
        // Left to be made when it is drawn, where its fault is reported as any other.
        prepared_.clear();
    }
}

Bitmap Texture::takePixels() {
    if (prepared_.empty()) return premultipliedPixels();
    Bitmap pixels = std::move(prepared_.front());
    // Drops the smaller sizes too, so a later call asks the source again.
    prepared_.clear();
    return pixels;
}

unsigned Texture::bind() {
    if (gpu_) {
        glBindTexture(GL_TEXTURE_2D, gpu_.id());
        return gpu_.id();
    }
    gpu_ = {glGenTextures, glDeleteTextures};
    glBindTexture(GL_TEXTURE_2D, gpu_.id());
    // A blank gets a single level and no pixels; a render target draws into it.
    if (!source_) {
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size_.x, size_.y);
        return gpu_.id();
    }
    // Taking the pixels out of `prepared_` frees their memory when this call ends.
    std::vector<Bitmap> levels = std::exchange(prepared_, {});
    if (levels.empty()) levels.push_back(premultipliedPixels());
    // One level means that nothing was prepared, or not `mipmapped`, so the smaller ones are made
    // now.
    if (levels.size() == 1) levels = mipmapsOf(std::move(levels.front()));
    // Storage is fixed once reserved, so the count must match the levels: 256 x 64 has 9, from 256
    // down to 1.
    glTexStorage2D(GL_TEXTURE_2D, mipmapCount(size_), GL_RGBA8, size_.x, size_.y);
    for (std::size_t level = 0; level < levels.size(); ++level) {
        const Bitmap& pixels = levels[level];
        glTexSubImage2D(GL_TEXTURE_2D, static_cast<GLint>(level), 0, 0, pixels.size.x, pixels.size.y, GL_RGBA,
                        GL_UNSIGNED_BYTE, pixels.pixels.data());
    }
    return gpu_.id();
}

} // namespace tc
