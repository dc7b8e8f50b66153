/*
 * Turns the renderables on a camera's layers into GL draws. `draw` gathers their items in a
 * `DrawList`, has new textures prepared together, sorts the surfaces and walks them with one
 * iterator, pausing midway to lay the shadows. Meshes go through `use`, which picks a shader
 * variant by feature bits and compiles it on first need; painted items go to the painter instead.
 * The caller must have bound a framebuffer and cleared its depth and stencil, since the shadows
 * count on a stencil of zero.
 */
#include "engine/render/ScenePass.h"

#include "engine/animation/Rig.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"

#include <fmt/core.h>

#include <tuple>

namespace tc {

namespace {

// Bits, so that a sum of them is the key of a shader variant. `use` writes the masked bit itself
// into the `#define`: lit and textured, 6, gives LIT 2 and TEXTURED 4, which `#if` takes as true.
enum Feature : unsigned { kSkinned = 1, kLit = 2, kTextured = 4, kCutout = 8 };

constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in vec4 boneIndices;
layout(location = 5) in vec4 boneWeights;
uniform mat4 viewProjection;
uniform vec4 tint, uvTransform;
uniform vec3 eye;
#if SKINNED
uniform mat4 bones[MAX_BONES];
#else
uniform mat4 model;
#endif
out vec4 vColor;
out vec2 vUv;
out vec3 vNormal, vToEye;

void main() {
#if SKINNED
    ivec4 i = ivec4(boneIndices);
    mat4 model = bones[i.x] * boneWeights.x + bones[i.y] * boneWeights.y
               + bones[i.z] * boneWeights.z + bones[i.w] * boneWeights.w;
#endif
    vec4 world = model * vec4(position, 1.0);
    gl_Position = viewProjection * world;
    vColor = color * tint;
    vUv = uv * uvTransform.xy + uvTransform.zw;
    vNormal = mat3(model) * normal;
    vToEye = eye - world.xyz;
})";

// Works in premultiplied colour. With the blender at one and one minus alpha, an output alpha of 0
// leaves what is behind at full strength and adds to it, which is how `blending.y` makes a surface
// additive. When `blending.x` is 0 the output alpha is `blending.y` alone, whatever the texture
// says. Cutouts divide by their alpha, so that pixels kept at a soft edge are not darkened.
constexpr std::string_view kFragmentShader = R"(
uniform sampler2D picture;
uniform vec3 keyDirection, fillDirection;
uniform vec4 key, fill, sky, ground;
uniform vec4 finish;   // specular, shininess, rim, mip bias
uniform vec2 blending; // whether alpha counts, whether the surface hides what is behind it
in vec4 vColor;
in vec2 vUv;
in vec3 vNormal, vToEye;
out vec4 result;

void main() {
    float alpha = mix(1.0, vColor.a, blending.x);
    vec4 surface = vec4(vColor.rgb * alpha, alpha);
#if TEXTURED
    surface *= texture(picture, vUv, finish.w);
#endif
#if CUTOUT
    if (surface.a * vColor.a < 0.5) discard;
    surface /= surface.a;
#endif
#if LIT
    vec3 n = normalize(gl_FrontFacing ? vNormal : -vNormal);
    vec3 toEye = normalize(vToEye);
    float keyed = max(dot(n, -keyDirection) * 0.85 + 0.15, 0.0);
    vec3 light = mix(ground.rgb, sky.rgb, n.y * 0.5 + 0.5) + key.rgb * keyed
               + fill.rgb * max(dot(n, -fillDirection), 0.0);
    float highlight = pow(max(dot(n, normalize(toEye - keyDirection)), 0.0), finish.y) * finish.x;
    float edge = 1.0 - max(dot(n, toEye), 0.0);
    vec3 sheen = key.rgb * highlight + (fill.rgb + sky.rgb) * (edge * edge * edge * finish.z);
    surface.rgb = surface.rgb * light + sheen * surface.a;
#endif
    result = vec4(surface.rgb, mix(1.0, surface.a, blending.x) * blending.y);
})";

/// Slides every point along the light, down onto the shadows' plane.
Mat4 flattening(const Lighting& lighting) {
    // Scaled so that `slide.y` is 1, which makes x become x + slide.x * (shadowHeight - y). A
    // light along (1, -2, 0) gives a slide of (-0.5, 1, 0); a point at height 3 over a plane at 1
    // moves by -0.5 * -2 = 1 in x. The limit of -0.1 keeps a level or rising light from dividing
    // by zero or throwing shadows backwards.
    const Vec3 slide = lighting.keyDirection / std::min(lighting.keyDirection.y, -0.1F);
    Mat4 matrix;
    matrix[1] = {-slide.x, 0, -slide.z, 0};
    matrix[3] = {slide.x * lighting.shadowHeight, lighting.shadowHeight, slide.z * lighting.shadowHeight, 1};
    return matrix;
}

} // namespace

ScenePass::ScenePass(Painter& painter, DrawStats& stats, bool sharpAtSlant)
    : painter_(painter), stats_(stats), repeating_(gl::makeSampler(GL_LINEAR_MIPMAP_LINEAR, GL_REPEAT)),
      clamped_(gl::makeSampler(GL_LINEAR_MIPMAP_LINEAR, GL_CLAMP_TO_EDGE)) {
    constexpr GLenum kMaxAnisotropy = 0x84FE;
    if (!sharpAtSlant) return;
    // The parameter belongs to an extension, and a driver without it would raise an error, hence
    // the return above.
    for (const GpuHandle* sampler : {&repeating_, &clamped_}) glSamplerParameterf(sampler->id(), kMaxAnisotropy, 8);
}

void ScenePass::draw(const Camera& camera, Size size) {
    DrawList list{camera, camera.viewProjection()};
    for (Renderable* each : Roster<Renderable>::all()) {
        if ((camera.layers & layerMask(each->object().layer())) != 0) each->submit(list);
    }
    std::vector<Texture::Preparation> textures;
    // Reads the material of painted items too, here and in the sort, so each surface needs one
    // even when it has no mesh.
    for (const DrawItem& item : list.surfaces) {
        if (Texture* texture = item.material->texture.get(); texture && texture->needsPixels())
            textures.push_back({texture, true});
    }
    Texture::prepareAll(std::move(textures));

    // Solid things go nearest first, which spares the shading of what they hide.
    const Vec3 eye = camera.object().position();
    // The tuple puts solid before see-through, then lower queues first, then orders by distance.
    // See-through things 2 and 5 away get -4 and -25, so the farther is drawn first. Squares order
    // as distances do, and ties keep the order of submission.
    std::ranges::stable_sort(list.surfaces, {}, [eye](const DrawItem& item) {
        const float distance = lengthSquared(item.centre - eye);
        const bool seeThrough = item.material->seeThrough();
        return std::tuple{seeThrough, item.material->queue, seeThrough ? -distance : distance};
    });

    glFrontFace(GL_CW);
    glDepthFunc(GL_LEQUAL);
    // The sort has put all that lies under shadows in front, so one iterator serves both loops.
    auto item = list.surfaces.begin();
    // Shadows also fall on see-through surfaces with a queue below zero, such as paint on the ground.
    const auto underShadows = [](const Material& material) { return !material.seeThrough() || material.queue < 0; };
    for (; item != list.surfaces.end() && underShadows(*item->material); ++item) drawSurface(*item, list, size);
    drawShadows(list);
    for (; item != list.surfaces.end(); ++item) drawSurface(*item, list, size);
}

gl::Program& ScenePass::use(unsigned features, const DrawItem& item, const Mat4& viewProjection) {
    // Added here rather than by the callers, so that shadows of skinned meshes follow their bones
    // as well.
    if (item.bones) features |= kSkinned;
    if (!programs_.contains(features)) {
        programs_.try_emplace(
            features, kVertexShader, kFragmentShader,
            fmt::format(
                "#define MAX_BONES {}\n#define SKINNED {}\n#define LIT {}\n#define TEXTURED {}\n#define CUTOUT {}",
                kMaxBones, features & kSkinned, features & kLit, features & kTextured, features & kCutout));
    }
    gl::Program& program = programs_.at(features);
    program.use();
    program.set("viewProjection", viewProjection);
    if (item.bones) {
        program.set("bones", *item.bones);
    } else {
        program.set("model", item.matrix);
    }
    return program;
}

void ScenePass::drawSurface(const DrawItem& item, const DrawList& list, Size size) {
    const Material& material = *item.material;
    const bool seeThrough = material.seeThrough();
    gl::toggle(GL_DEPTH_TEST, material.depthTest);
    gl::toggle(GL_BLEND, seeThrough);
    gl::toggle(GL_CULL_FACE, !material.doubleSided);
    // See-through things are still tested against depth if the material asks, but do not write it,
    // or they would hide others drawn after them.
    glDepthMask(seeThrough ? GL_FALSE : GL_TRUE);
    if (item.paint) {
        painter_.begin(list.viewProjection, size);
        item.paint(painter_);
        painter_.end();
        return;
    }

    const unsigned features = (material.lit ? kLit : 0U) | (material.texture ? kTextured : 0U) |
                              (material.blend == Blend::Cutout ? kCutout : 0U);
    gl::Program& program = use(features, item, list.viewProjection);
    program.set("tint", material.color);
    program.set("uvTransform", Vec4{material.tiling, material.offset});
    program.set("finish", Vec4{material.specular, material.shininess, material.rim, material.mipBias});
    program.set("blending", Vec2{seeThrough ? 1 : 0, material.blend == Blend::Additive ? 0 : 1});
    if (material.lit) {
        const Lighting& lighting = list.camera.lighting;
        program.set("eye", list.camera.object().position());
        program.set("keyDirection", normalized(lighting.keyDirection));
        program.set("fillDirection", normalized(lighting.fillDirection));
        program.set("key", lighting.key);
        program.set("fill", lighting.fill);
        program.set("sky", lighting.sky);
        program.set("ground", lighting.ground);
    }
    if (material.texture) {
        material.texture->bind();
        // A sampler object overrides the texture's own filtering and wrapping, so one texture can
        // repeat in one material and be clamped in another.
        glBindSampler(0, (material.repeats ? repeating_ : clamped_).id());
    }
    stats_.count(item.mesh->draw(item.part));
}

void ScenePass::drawShadows(const DrawList& list) {
    const Lighting& lighting = list.camera.lighting;
    const Mat4 flatten = flattening(lighting);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    // The stencil darkens each pixel once, however many triangles fall on it.
    glEnable(GL_STENCIL_TEST);
    // Only a pixel still at zero passes, and drawing it raises it to 1, so a second triangle there
    // is rejected. A pixel that fails the depth test keeps its zero.
    glStencilFunc(GL_EQUAL, 0, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    for (const DrawItem& item : list.shadows) {
        // Tests a box sized by the diagonal of the item's bounds, moved onto the shadows' plane: a
        // thing out of view may still cast a shadow into it. `matrix` counts here even for an item
        // with bones.
        const float reach = glm::length(item.mesh->bounds().transformed(item.matrix).size());
        if (!list.sees(Bounds::around(item.centre, Vec3{reach}).transformed(flatten))) continue;
        // Flattening comes after the model matrix or the bones, since it works on points in the
        // world. No features are asked for: a shadow needs neither light nor texture.
        gl::Program& program = use(0, item, list.viewProjection * flatten);
        program.set("tint", lighting.shadow);
        program.set("blending", Vec2{1, 1});
        stats_.count(item.mesh->draw(-1));
    }
    // The see-through surfaces drawn next must not be held back by the shadows' marks.
    glDisable(GL_STENCIL_TEST);
}

} // namespace tc
