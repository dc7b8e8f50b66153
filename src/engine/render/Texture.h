// A picture, for a material or for the interface. It is decoded and uploaded only when first drawn; the renderer
// prepares those new to a frame together, on several cores, before it draws any.
// Texture coordinates run from (0, 0) at the bottom left to (1, 1) at the top right.
#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/GpuHandle.h"

#include <memory>
#include <vector>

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
    /// How many have been made so far: it changes when there may be new ones to prepare.
    static std::uint64_t madeSoFar();

    struct Preparation {
        Texture* texture;
        bool mipmapped;
    };
    /// `prepare` for each that still needs its pixels, several at once; one listed twice is prepared once. Those
    /// `mipmapped` are then bound, and so on the graphics side.
    static void prepareAll(std::vector<Preparation> preparations);

    /// Without a source it is a blank for a camera to draw on.
    Texture(Size size, Source source, std::string file = {});

    Size size() const { return size_; }
    /// Empty unless it is a stored one.
    const std::string& file() const { return file_; }
    /// The same for two textures only when both show the same stored file.
    std::uint64_t serial() const { return serial_; }
    bool hasSource() const { return source_ != nullptr; }

    Bitmap premultipliedPixels() const;
    /// Made from its source, but not yet on the graphics side nor prepared.
    bool needsPixels() const { return source_ && !gpu_ && prepared_.empty(); }
    /// Premultiplies its pixels ahead of `bind` or `takePixels`, with the smaller sizes that `bind` uploads too
    /// when `mipmapped`. Each texture may be prepared on a thread of its own.
    void prepare(bool mipmapped);
    /// The premultiplied pixels, those prepared if any.
    Bitmap takePixels();
    /// Binds it to the active texture unit, and answers its GL name.
    unsigned bind();

private:
    Size size_;
    Source source_;
    std::string file_;
    std::uint64_t serial_;
    GpuHandle gpu_;
    /// The full size first, then each half of the one before.
    std::vector<Bitmap> prepared_;
};

} // namespace tc
