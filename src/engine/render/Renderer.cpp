/*
 * Draws a frame in a fixed order: cameras with a picture size fill their own targets, the others
 * share `world_`, which is copied to the destination framebuffer, and the overlay is painted last.
 * The window and the bitmap take the same path and differ in the framebuffer they pass. `stats_`
 * starts afresh with each frame and is shared with the painter and the scene pass. GL state
 * outlives each pass, which is why depth writes, depth test and culling are set again between the
 * steps.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/ScenePass.h"

namespace tc {

namespace {

// One triangle, with no vertex data: vertices 0, 1 and 2 get uv (0, 0), (2, 0) and (0, 2), so
// positions (-1, -1), (3, -1) and (-1, 3). The screen is the part of it where uv runs from 0 to 1.
constexpr std::string_view kWholeScreenShader = R"(
out vec2 uv;

void main() {
    uv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
})";

/// Finds the direction of an edge from four diagonal neighbours, and blurs along it.
constexpr std::string_view kPresentShader = R"(
uniform sampler2D picture;
uniform vec2 texel;
in vec2 uv;
out vec4 result;

vec3 at(vec2 offset) { return texture(picture, uv + offset * texel).rgb; }
float luma(vec2 offset) { return dot(at(offset), vec3(0.3, 0.59, 0.11)); }

void main() {
#if SMOOTH_EDGES
    float falling = luma(vec2(-0.5, 0.5)) - luma(vec2(0.5, -0.5));
    float rising = luma(vec2(0.5, 0.5)) - luma(vec2(-0.5, -0.5));
    vec2 along = vec2(rising + falling, falling - rising);
    float contrast = length(along);
    along *= 0.7 * smoothstep(0.03, 0.12, contrast) / max(contrast, 1e-4);
    result = vec4((at(along) + at(-along)) * 0.5, 1.0);
#else
    result = vec4(at(vec2(0.0)), 1.0);
#endif
})";

bool driverSays(GLenum topic, std::string_view word) {
    return std::string_view{reinterpret_cast<const char*>(glGetString(topic))}.find(word) != std::string_view::npos;
}

bool drawsInSoftware() {
    return driverSays(GL_RENDERER, "llvmpipe") || driverSays(GL_RENDERER, "softpipe") ||
           driverSays(GL_RENDERER, "SwiftShader");
}

void select(unsigned framebuffer, Size size) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
}

void clearColor(Color color) {
    // Clearing does not pass through the blender, so the colour is premultiplied here.
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void clearDepth() {
    // `glClear` obeys the depth mask, and the scene pass leaves it off after its shadows. Without
    // this line the old depth would stay.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

} // namespace

// `samples_` and `stats_` are declared before the members built from them, and must stay so:
// members are initialised in the order of their declaration.
Renderer::Renderer()
    : samples_(drawsInSoftware() ? 0 : 4), painter_(std::make_unique<Painter>(stats_)),
      scene_(std::make_unique<ScenePass>(*painter_, stats_,
                                         samples_ > 0 && driverSays(GL_EXTENSIONS, "texture_filter_anisotropic"))),
      presenter_(std::make_unique<gl::Program>(kWholeScreenShader, kPresentShader,
                                               samples_ > 0 ? "#define SMOOTH_EDGES 0" : "#define SMOOTH_EDGES 1")),
      noVertices_(glGenVertexArrays, glDeleteVertexArrays), sampler_(gl::makeSampler(GL_LINEAR, GL_CLAMP_TO_EDGE)) {
    // Every colour that reaches the blender is premultiplied.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

Renderer::~Renderer() = default;

void Renderer::drawToWindow(Size size, const Overlay& overlay) { draw(0, size, overlay); }

Bitmap Renderer::drawToBitmap(Size size, const Overlay& overlay) {
    const RenderTarget target{size, 0};
    draw(target.framebuffer(), size, overlay);
    return target.read();
}

void Renderer::draw(unsigned framebuffer, Size size, const Overlay& overlay) {
    stats_ = {};
    std::vector<Camera*> cameras = Roster<Camera>::all();
    std::ranges::stable_sort(cameras, {}, &Camera::drawOrder);

    for (Camera* camera : cameras) {
        const Size wanted = camera->pictureSize_.value_or(Size{});
        if (wanted.x <= 0 || wanted.y <= 0) continue;
        // Pictures are small enough to be multisampled by any driver.
        if (!camera->target_ || camera->target_->size() != wanted)
            camera->target_ = std::make_shared<RenderTarget>(wanted, 4);
        select(camera->target_->framebuffer(), wanted);
        clearColor(camera->background);
        clearDepth();
        scene_->draw(*camera, wanted);
        camera->target_->resolve();
    }

    // Having a size at all is what counts, so a camera whose picture is still empty does not end
    // up on the screen.
    std::erase_if(cameras, [](const Camera* camera) { return camera->pictureSize_.has_value(); });
    if (cameras.empty()) {
        select(framebuffer, size);
        clearColor(kBlack);
    } else {
        if (!world_ || world_->size() != size) world_ = std::make_unique<RenderTarget>(size, samples_);
        select(world_->framebuffer(), size);
        clearColor(cameras.front()->background);
        // Colour is cleared once but depth and stencil for each camera, so a later camera covers
        // the earlier ones whatever their distances.
        for (const Camera* camera : cameras) {
            clearDepth();
            scene_->draw(*camera, size);
        }
        present(framebuffer, size);
    }

    glDisable(GL_DEPTH_TEST);
    overlay(*painter_, size);
}

void Renderer::present(unsigned framebuffer, Size size) {
    world_->resolve();
    select(framebuffer, size);
    // The triangle runs anticlockwise and the scene pass makes clockwise the front, so culling
    // would remove it.
    for (const GLenum capability : {GL_DEPTH_TEST, GL_BLEND, GL_CULL_FACE}) glDisable(capability);
    presenter_->use();
    presenter_->set("texel", 1.0F / Vec2{size});
    world_->picture()->bind();
    glBindSampler(0, sampler_.id());
    glBindVertexArray(noVertices_.id());
    glDrawArrays(GL_TRIANGLES, 0, 3);
    stats_.count(1);
}

} // namespace tc
