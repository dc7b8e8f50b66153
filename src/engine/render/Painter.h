// Draws flat things (rounded boxes, pictures, glyphs) in as few batches as it can.
// Boxes and glyphs are distance fields, so they are sharp at any size.
#pragma once

#include "engine/render/Atlas.h"
#include "engine/render/DrawStats.h"

#include <span>

namespace tc {

namespace gl {
class Program;
}

/// A colour that runs from the top of a shape to its bottom.
struct Gradient {
    Color top = kWhite;
    Color bottom = kWhite;

    constexpr Gradient() = default;
    constexpr Gradient(Color flat) : top(flat), bottom(flat) {}
    constexpr Gradient(Color above, Color below) : top(above), bottom(below) {}
};

struct Brush {
    Gradient fill = {};
    Texture* texture = nullptr;
    /// The part of the texture that is stretched over the box.
    Rect uv{{0, 0}, {1, 1}};
    float radius = 0;
    /// Inside the edge.
    float border = 0;
    Color borderColor = kClear;
    /// The width over which the edge fades: for shadows and glows.
    float softness = 0;
    /// 1 takes all the colour out of the texture.
    float grey = 0;
    bool additive = false;
};

class Painter {
public:
    explicit Painter(DrawStats& stats);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    void begin(const Mat4& viewProjection, Size targetSize);
    void end();

    /// From the frame that the next shapes are given in, to the world.
    void setTransform(const Mat4& matrix);
    /// Multiplies every colour.
    void setTint(Color tint) { tint_ = tint; }
    /// In fractions of the target.
    void setClip(const std::optional<Rect>& clip);

    void box(const Rect& rect, const Brush& brush);
    /// The part of a box inside `outline`: a fan of points, in fractions of the box.
    void boxPart(const Rect& rect, const Brush& brush, std::span<const Vec2> outline);
    /// With round ends.
    void line(Vec2 from, Vec2 to, float width, Color color);
    /// Prepares together the pixels of those of `textures` that it has yet to draw from (see `Texture::prepare`).
    void prepare(std::span<Texture* const> textures);

    /// `field` holds distances to a glyph's edge over `range` units; the glyph is drawn `grow` units fatter.
    void glyph(const Rect& rect, Texture& field, Gradient fill, float range, float grow);

private:
    struct Corner {
        Vec4 position;
        Vec2 uv;
        Vec2 local;
        Vec4 shape; ///< Half width, half height, radius, border. For a glyph: range, growth.
        Vec4 style; ///< Is a glyph, softness, grey, is additive.
        std::uint32_t color;
        std::uint32_t borderColor;
    };

    /// Makes `texture` the batch's, and answers where its 0..1 lies.
    Rect useTexture(Texture& texture, float pixelsPerTexel);
    void fan(const Rect& rect, const Rect& uv, Gradient fill, Corner corner, std::span<const Vec2> outline);
    void flush();

    DrawStats& stats_;
    std::unique_ptr<gl::Program> program_;
    GpuHandle layout_;
    GpuHandle buffer_;
    GpuHandle flatSampler_;
    GpuHandle mipSampler_;
    Atlas atlas_;
    TexturePtr white_;

    std::vector<Corner> corners_;
    Texture* batchTexture_ = nullptr;
    std::optional<Rect> clip_;
    Mat4 viewProjection_;
    Mat4 toClip_;
    Size targetSize_;
    Color tint_;
    float pixelsPerUnit_ = 1;
};

} // namespace tc
