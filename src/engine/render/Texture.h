// A picture, for a material or for the interface. It is decoded and uploaded only when first drawn.
// Texture coordinates run from (0, 0) at the bottom left to (1, 1) at the top right.
#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/GpuHandle.h"

#include <memory>

namespace tc {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

class Texture {
public:
    using Source = std::function<Bitmap()>;

    /// Null when the file is missing or no PNG.
    static TexturePtr open(const std::string& file);
    /// `source` gives `size` pixels with straight alpha, and may be asked more than once.
    static TexturePtr generate(Size size, Source source);
    static TexturePtr paint(Size size, std::function<Color(Vec2)> colorAt);

    /// Without a source it is a blank for a camera to draw on.
    Texture(Size size, Source source, std::string file = {});

    Size size() const { return size_; }
    /// Empty unless it is a stored one.
    const std::string& file() const { return file_; }
    /// Never the same for two textures.
    std::uint64_t serial() const { return serial_; }
    bool hasSource() const { return source_ != nullptr; }

    Bitmap premultipliedPixels() const;
    /// Binds it to the active texture unit, and answers its GL name.
    unsigned bind();

private:
    Size size_;
    Source source_;
    std::string file_;
    std::uint64_t serial_;
    GpuHandle gpu_;
};

} // namespace tc
