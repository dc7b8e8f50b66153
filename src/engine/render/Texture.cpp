#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

namespace tc {

namespace {

std::uint64_t textureCount = 0;

} // namespace

TexturePtr Texture::open(const std::string& file) {
    const auto size = Bitmap::readPngSize(file);
    if (!size) return nullptr;
    return std::make_shared<Texture>(
        *size, [file] { return Bitmap::readPng(file).value_or(Bitmap{}); }, file);
}

TexturePtr Texture::generate(Size size, Source source) { return std::make_shared<Texture>(size, std::move(source)); }

TexturePtr Texture::paint(Size size, std::function<Color(Vec2)> colorAt) {
    return generate(size, [size, colorAt = std::move(colorAt)] { return Bitmap::paint(size, colorAt); });
}

Texture::Texture(Size size, Source source, std::string file)
    : size_(size), source_(std::move(source)), file_(std::move(file)), serial_(++textureCount) {}

Bitmap Texture::premultipliedPixels() const {
    Bitmap bitmap = source_();
    if (bitmap.size != size_) return Bitmap{size_};
    bitmap.premultiplyAlpha();
    return bitmap;
}

unsigned Texture::bind() {
    if (gpu_) {
        glBindTexture(GL_TEXTURE_2D, gpu_.id());
        return gpu_.id();
    }
    gpu_ = {glGenTextures, glDeleteTextures};
    glBindTexture(GL_TEXTURE_2D, gpu_.id());
    if (!source_) {
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size_.x, size_.y);
        return gpu_.id();
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size_.x, size_.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 premultipliedPixels().pixels.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    return gpu_.id();
}

} // namespace tc
