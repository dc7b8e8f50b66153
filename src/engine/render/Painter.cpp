/*
 * Collects flat shapes as triangles in clip space and draws them together for as long as texture
 * and clip stay the same. A shape first names its texture through useTexture(), which may flush
 * what is waiting, and then adds its corners through fan(). Small pictures share the atlas page,
 * which lets different ones go in one batch. Call begin(), then setTransform() before the shapes,
 * and end() to draw what is left. Textures must live until their batch is flushed.
 */
#include "engine/render/Painter.h"

#include "engine/render/Gl.h"

#include <array>

namespace tc {

namespace {

// Colours are multiplied by their alpha here, before they are interpolated, so a clear corner does
// not bleed its hue into the others.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec4 uvAndLocal;
layout(location = 2) in vec4 shape;
layout(location = 3) in vec4 style;
layout(location = 4) in vec4 color;
layout(location = 5) in vec4 borderColor;
out vec4 vUvAndLocal, vColor;
flat out vec4 vShape, vStyle, vBorder;

void main() {
    gl_Position = position;
    vUvAndLocal = uvAndLocal;
    vShape = shape;
    vStyle = style;
    vColor = vec4(color.rgb * color.a, color.a);
    vBorder = vec4(borderColor.rgb * borderColor.a, borderColor.a);
})";

// `beyond` is the distance outside the edge, negative within. For a box with half size 50 by 20
// and radius 5, the point (50, 0) gives q = (5, -15) and beyond = 0, so half cover. For a glyph,
// an alpha of 0.5 is the edge: with range 8, an alpha of 0.25 lies 2 units outside, and a growth
// of 2 moves the edge there. Additive shapes end with less alpha, down to 0, so that blending
// premultiplied colours leaves what is behind undimmed.
constexpr std::string_view kFragmentShader = R"(
uniform sampler2D picture;
in vec4 vUvAndLocal, vColor;
flat in vec4 vShape, vStyle, vBorder;
out vec4 result;

void main() {
    vec4 texel = texture(picture, vUvAndLocal.xy, -0.4);
    vec2 local = vUvAndLocal.zw;
    float pixel = max(length(dFdx(local)), 1e-5);

    vec2 q = abs(local) - vShape.xy + vShape.z;
    float beyond = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - vShape.z;
    if (vStyle.x > 0.5) {
        beyond = (0.5 - texel.a) * vShape.x - vShape.y;
        texel = vec4(1.0);
    }
    texel.rgb = mix(texel.rgb, vec3(dot(texel.rgb, vec3(0.3, 0.59, 0.11))), vStyle.z);

    float onBorder = vShape.w > 0.0 ? clamp(0.5 + (beyond + vShape.w) / pixel, 0.0, 1.0) : 0.0;
    float cover = clamp(0.5 - beyond / max(pixel, vStyle.y), 0.0, 1.0);
    if (vStyle.y > 0.0) cover = cover * cover * (3.0 - 2.0 * cover);
    result = mix(texel * vColor, vBorder, onBorder) * cover;
    result.a *= 1.0 - vStyle.w;
})";

/// Half the size of a box whose edge is never reached.
constexpr float kEdgeless = 1e5F;

std::array<Vec2, 4> cornersOf(const Rect& rect) {
    return {rect.min, {rect.min.x, rect.max.y}, rect.max, {rect.max.x, rect.min.y}};
}

} // namespace

Painter::Painter(DrawStats& stats)
    : stats_(stats), program_(std::make_unique<gl::Program>(kVertexShader, kFragmentShader)),
      layout_(glGenVertexArrays, glDeleteVertexArrays), buffer_(glGenBuffers, glDeleteBuffers),
      flatSampler_(gl::makeSampler(GL_LINEAR, GL_CLAMP_TO_EDGE)),
      mipSampler_(gl::makeSampler(GL_LINEAR_MIPMAP_NEAREST, GL_CLAMP_TO_EDGE)),
      white_(Texture::paint({4, 4}, [](Vec2) { return kWhite; })) {
    glBindVertexArray(layout_.id());
    // Attribute pointers take the buffer bound at the time. The entry at `uv` reads four floats,
    // so it covers `local` too, and the two fields must stay adjacent.
    glBindBuffer(GL_ARRAY_BUFFER, buffer_.id());
    gl::describe(sizeof(Corner), {{4, gl::kFloats, offsetof(Corner, position)},
                                  {4, gl::kFloats, offsetof(Corner, uv)},
                                  {4, gl::kFloats, offsetof(Corner, shape)},
                                  {4, gl::kFloats, offsetof(Corner, style)},
                                  {4, gl::kFractionBytes, offsetof(Corner, color)},
                                  {4, gl::kFractionBytes, offsetof(Corner, borderColor)}});
}

// Defined here, where gl::Program is a complete type, as the unique_ptr needs to delete it.
Painter::~Painter() = default;

void Painter::begin(const Mat4& viewProjection, Size targetSize) {
    viewProjection_ = viewProjection;
    targetSize_ = targetSize;
    tint_ = kWhite;
    glEnable(GL_BLEND);
    glDisable(GL_CULL_FACE);
}

// Dropping the clip keeps it from carrying over to a target of another size, and forgetting the
// texture leaves no pointer to one that may be destroyed between frames.
void Painter::end() {
    setClip(std::nullopt);
    flush();
    batchTexture_ = nullptr;
}

void Painter::setTransform(const Mat4& matrix) {
    toClip_ = viewProjection_ * matrix;
    // The length on the target of one unit upwards, halved because clip space is 2 wide. With a y
    // scale of 0.01, w = 1 and 800 pixels of height, a unit covers 4 pixels. The lower limits keep
    // later divisions finite.
    const float pixels = glm::length(Vec2{toClip_[1]} * Vec2{targetSize_}) / 2;
    pixelsPerUnit_ = std::max(pixels / std::max(toClip_[3].w, 0.01F), 1e-3F);
}

void Painter::setClip(const std::optional<Rect>& clip) {
    if (clip == clip_) return;
    // Waiting corners belong to the old clip and must be drawn before the scissor changes.
    flush();
    clip_ = clip;
    gl::toggle(GL_SCISSOR_TEST, clip.has_value());
    if (!clip) return;
    // Both corners are rounded before subtracting, so that neighbouring clips meet without a gap:
    // 0.3 to 0.7 of 101 pixels gives 30 to 71, an extent of 41. GL rejects a negative extent,
    // hence the limit at 0.
    const Size corner = glm::round(clip->min * Vec2{targetSize_});
    const Size extent = glm::max(Size{glm::round(clip->max * Vec2{targetSize_})} - corner, Size{0});
    glScissor(corner.x, corner.y, extent.x, extent.y);
}

void Painter::box(const Rect& rect, const Brush& brush) {
    if (rect.empty()) return;
    // A drawn edge needs room outside the box to fade in; a picture must not be read beyond its own.
    const bool plain = brush.texture || (brush.radius == 0 && brush.border == 0 && brush.softness == 0);
    // In fractions of the box: at 2 pixels a unit and softness 10, a box of 100 by 50 grows by 5.5
    // units, which is 0.055 across and 0.11 upwards.
    const Vec2 margin = plain ? Vec2{0} : (1 / pixelsPerUnit_ + brush.softness / 2) / rect.size();
    boxPart(rect, brush, cornersOf({-margin, 1.0F + margin}));
}

void Painter::boxPart(const Rect& rect, const Brush& brush, std::span<const Vec2> outline) {
    if (rect.empty()) return;
    Rect uv;
    if (brush.texture) {
        const float texels = static_cast<float>(brush.texture->size().y) * std::abs(brush.uv.size().y);
        const Rect slot = useTexture(*brush.texture, rect.size().y * pixelsPerUnit_ / texels);
        uv = {slot.at(brush.uv.min), slot.at(brush.uv.max)};
    } else {
        // All corners read the same point in the middle of the white picture, so its neighbours in
        // the atlas cannot show.
        uv = Rect::around(useTexture(*white_, 1).centre(), {});
    }
    const bool edged = brush.radius > 0 || brush.border > 0 || brush.softness > 0;
    // Without a drawn edge the shader's distance stays far below 0, and the shape ends sharply at
    // its triangles.
    const Vec2 half = edged ? rect.size() / 2.0F : Vec2{kEdgeless};
    Corner corner{};
    corner.shape = {half, std::min({brush.radius, half.x, half.y}), brush.border};
    corner.style = {0, brush.softness, brush.grey, brush.additive ? 1 : 0};
    corner.borderColor = (brush.borderColor * tint_).packed();
    fan(rect, uv, brush.fill, corner, outline);
}

void Painter::line(Vec2 from, Vec2 to, float width, Color color) {
    const Mat4 outer = toClip_;
    const float degrees = std::atan2(to.y - from.y, to.x - from.x) * kRadToDeg;
    toClip_ *= compose({(from + to) / 2.0F, 0}, angleAxis(degrees, kForward));
    // boxPart() limits the radius to half the width, which rounds the ends. From (0, 0) to (3, 4)
    // with width 2, the box is 7 by 2 with radius 1; equal points give a dot.
    box(Rect::around({}, {glm::distance(from, to) + width, width}), {.fill = color, .radius = width});
    toClip_ = outer;
}

void Painter::glyph(const Rect& rect, Texture& field, Gradient fill, float range, float grow) {
    Corner corner{};
    corner.shape = {range, grow, 0, 0};
    corner.style = {1, 0, 0, 0};
    fan(rect, useTexture(field, 1), fill, corner, cornersOf({{0, 0}, {1, 1}}));
}

namespace {

bool fitsAtlas(const Texture& texture) {
    return texture.hasSource() && std::max(texture.size().x, texture.size().y) <= Atlas::kLargestEntry;
}

} // namespace

// Larger textures are passed on at every call; small ones only while the atlas lacks them.
void Painter::prepare(std::span<Texture* const> textures) {
    std::vector<Texture::Preparation> due;
    for (Texture* texture : textures) {
        const bool small = fitsAtlas(*texture);
        // The atlas keeps no mipmaps.
        if (!small || !atlas_.holds(*texture)) due.push_back({texture, !small});
    }
    Texture::prepareAll(std::move(due));
}

Rect Painter::useTexture(Texture& texture, float pixelsPerTexel) {
    const bool small = fitsAtlas(texture);
    Texture* source = small ? &atlas_.page() : &texture;
    // flush() draws with batchTexture_, so it has to run before the new one is set.
    if (source != batchTexture_) flush();
    batchTexture_ = source;
    if (!small) return {{0, 0}, {1, 1}};

    // The atlas has no mipmaps: it holds each picture at about the size it is shown.
    const int level = static_cast<int>(std::clamp(std::log2(1.1F / pixelsPerTexel), 0.0F, 4.0F));
    // A picture shown at 0.25 pixels a texel gets level 2, as log2(4.4) is about 2.1 and the
    // fraction is dropped.
    if (const auto slot = atlas_.place(texture, level)) return *slot;
    // With the atlas full, waiting corners still point at the old places, so they are drawn before
    // it is cleared. A picture that fails to fit even then gets an empty rectangle.
    flush();
    atlas_.clear();
    return atlas_.place(texture, level).value_or(Rect{});
}

// Four points give the triangles 0, 1, 2 and 0, 2, 3; fewer than three give nothing. Each point of
// the outline must be in plain sight of the first, or triangles would cover ground outside it.
void Painter::fan(const Rect& rect, const Rect& uv, Gradient fill, Corner corner, std::span<const Vec2> outline) {
    const auto add = [&](Vec2 fraction) {
        const Vec2 point = rect.at(fraction);
        corner.position = toClip_ * Vec4{point, 0, 1};
        corner.uv = uv.at(fraction);
        corner.local = point - rect.centre();
        corner.color = (lerp(fill.bottom, fill.top, fraction.y) * tint_).packed();
        corners_.push_back(corner);
    };
    for (std::size_t i = 2; i < outline.size(); ++i) {
        add(outline[0]);
        add(outline[i - 1]);
        add(outline[i]);
    }
}

void Painter::flush() {
    if (corners_.empty()) return;
    program_->use();
    // Sent ahead of the draw, which may use pictures placed since the last batch.
    if (batchTexture_ == &atlas_.page()) atlas_.send();
    batchTexture_->bind();
    // A sampler that reads mipmaps gives black on a texture without them, so the choice must match
    // the texture.
    glBindSampler(0, (batchTexture_->hasSource() ? mipSampler_ : flatSampler_).id());
    glBindVertexArray(layout_.id());
    gl::fill(GL_ARRAY_BUFFER, buffer_, corners_);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(corners_.size()));
    stats_.count(static_cast<int>(corners_.size() / 3));
    corners_.clear();
}

} // namespace tc
