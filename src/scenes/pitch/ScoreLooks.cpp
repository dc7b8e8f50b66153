/*
 * Builds the panes, flashes, glows and number labels that show points, from world-space canvases
 * and from flat meshes whose textures are painted in code. Text is laid out at a hundred units to
 * the metre and its holder scaled back down, while the meshes are made in metres. Fixed queues put
 * a number over its burst. The functions only build and wire up: the flash, the glow and the post
 * label come back inactive, and showing, fading or playing them is left to the caller.
 */
#include "scenes/pitch/ScoreLooks.h"

#include "engine/animation/Animation.h"
#include "engine/render/MeshBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "scenes/kit/Labels.h"
#include "scenes/pitch/Unlit.h"

namespace tc {

namespace {

/// Signs are laid out in centimetres.
constexpr float kUnitsPerMetre = 100;

Color colorOfPoints(int points) { return points >= 100 ? kit::kGold.top : Color::hex(0x6FD2FF); }

/// A ring of rays, open in the middle so that the ball shows through.
TexturePtr paintBurst(Color color) {
    return Texture::paint({128, 128}, [color](Vec2 at) {
        // Twelve rays, one every 30 degrees. `ray` is 1 along a tip and 0 midway between two; the
        // cosine is 1 and -1 at alternate tips, so they reach 0.98 and 0.74 in turn, with valleys
        // at 0.5.
        const Vec2 away = at * 2.0F - 1.0F;
        const float distance = glm::length(away);
        const float angle = std::atan2(away.y, away.x);
        const float ray = std::abs(glm::fract(angle * 6 / kPi) * 2 - 1);
        const float reach = 0.5F + ray * (0.36F + 0.12F * std::cos(6 * angle));
        const float cover = inverseLerp(reach, reach - 0.04F, distance) * inverseLerp(0.3F, 0.46F, distance);
        return lerp(kWhite, color, inverseLerp(0.4F, 0.62F, distance)).withAlpha(cover);
    });
}

/// A label that shows over everything else on the pitch.
Text& addFloatingLabel(Object& holder, int points, float height) {
    // Undoes the centimetres: a height of 0.95 gives a text size of 95, which this brings back to
    // 0.95 m. A clip that scales the holder itself must therefore end on this value and not on 1.
    holder.setLocalScale(1 / kUnitsPerMetre);
    auto& canvas = holder.add<WorldCanvas>();
    canvas.facesCamera = true;
    canvas.material.depthTest = false;
    canvas.material.queue = 6;
    const float size = height * kUnitsPerMetre;
    return kit::title(holder, "Points", kit::literal(std::to_string(points)), place::centre({}, {5 * size, 2 * size}),
                      size);
}

} // namespace

Object& addAreaSign(Object& parent, const std::string& name, const Rect& area, int points) {
    constexpr float kGap = 0.04F;
    const Color color = colorOfPoints(points);
    // The gap comes off every side, so panes of neighbouring areas stand 8 cm apart: an area 1 m
    // wide gets a pane of 92 units.
    const Vec2 size = area.grown(-kGap).size() * kUnitsPerMetre;
    Object& sign = parent.addChild(name, {area.centre(), 0.08F});
    sign.setLocalScale(1 / kUnitsPerMetre);
    sign.add<WorldCanvas>();
    addRect(sign, "Pane", place::centre({}, size))
        .add<Image>(Gradient{color.withAlpha(0.2F), color.withAlpha(0.08F)}, 10.0F)
        .outlined(color.withAlpha(0.6F), 2.5F);
    kit::title(sign, "Points", kit::literal(std::to_string(points)), place::centre({}, size - 8.0F), 42).colored(color);
    return sign;
}

Object& addAreaHighlight(Object& parent, const std::string& name, const Rect& area, int points) {
    constexpr float kHalo = 0.35F;
    const Vec2 size = area.grown(kHalo).size();
    const TexturePtr glow = Texture::paint({64, 64}, [size, color = colorOfPoints(points)](Vec2 at) {
        // How far the point lies beyond the area's own half size, on each axis. The halo is taken
        // off again because `size` already includes it.
        const Vec2 beyond = glm::abs(at - 0.5F) * size - (size / 2.0F - kHalo);
        // Signed distance to the area's outline, in metres: positive outside, negative inside.
        const float outside = glm::length(glm::max(beyond, 0.0F)) + std::min(std::max(beyond.x, beyond.y), 0.0F);
        // 1 on the outline, falling to 0 at a halo's width to either side. Halfway out, at 0.175
        // m, the cube leaves 0.125. Inside, the alpha never drops below 0.3, so the whole area
        // stays tinted.
        const float edge = std::pow(clamp01(1 - std::abs(outside) / kHalo), 3.0F);
        return lerp(color, kWhite, edge * edge).withAlpha(outside < 0 ? 0.3F + 0.7F * edge : edge);
    });
    Object& flash =
        addMesh(parent, name, MeshBuilder{}.card(size).finish(), unlitSprite(glow, Blend::Additive)).object();
    flash.setLocalPosition({area.centre(), -0.08F});
    flash.setActive(false);
    return flash;
}

// The clip finds its parts by the names "Label" and "Burst", so these must match the children made
// here.
PointsPopup addPointsPopup(Object& parent, std::function<void()> onFade, std::function<void()> onFinished) {
    Object& root = parent.addChild("GoalSuccess", {0, 1, -0.3F});
    Text& text = addFloatingLabel(root.addChild("Label"), 0, 0.95F).colored(kit::kGold);
    const TexturePtr yellow = paintBurst(Color::hex(0xFFC933));
    MeshRenderer& icon = addMesh(root, "Burst", MeshBuilder{}.card(Vec2{2.3F}).finish(), unlitSprite(yellow));
    // One below the label's queue, so that the number is drawn over the burst.
    icon.material().queue = 5;

    constexpr float kLength = 1.25F;
    constexpr float kUnit = 1 / kUnitsPerMetre;

    AnimationClip clip{"GoalSuccess"};
    // The label's keys use `kUnit` as full size, since its own scale turns centimetres into
    // metres. It pops up in 0.22 s, holds until 1.05 s and is gone at 1.25 s. The event at 0 makes
    // the burst opaque again, or a second showing would start with whatever alpha the last fade
    // left.
    clip.on("Label")
        .scale({{0, 0}, {0.22F, kUnit, Ease::OutBack}, {kLength - 0.2F, kUnit}, {kLength, 0, Ease::InBack}})
        .position({{0, {0, 0.3F, 0}}, {kLength, {0, 1.35F, 0}, Ease::OutCubic}})
        .on("Burst")
        .scale({{0, 0.2F}, {0.16F, 0.85F, Ease::OutBack}, {kLength, 1.3F}})
        .spin({{0, 0}, {kLength, -50}})
        .event(0, guarded(root, [&icon] { icon.material().color.a = 1; }))
        .event(0.18F, std::move(onFade))
        .event(kLength, std::move(onFinished));
    auto& animation = root.add<Animation>().addClip(clip);
    // It keeps its pace through the slow motion of a goal.
    animation.timeBase = TimeBase::Real;
    return {root,
            text,
            icon,
            paintBurst(kit::kBlue.top),
            yellow,
            paintBurst(kit::kRed.bottom),
            paintBurst(Color::hex(0x2A4FE0))};
}

Object& addPostGlow(Object& parent, Vec3 from, Vec3 to) {
    constexpr float kReach = 0.42F;
    // Both this and `aside` are `kReach` long, so the glow extends as far past the ends as it does
    // to the sides.
    const Vec3 along = normalized(to - from) * kReach;
    const Vec3 aside = glm::cross(along, kForward);
    const std::array spine{from - along, from, to, to + along};
    // The caps take the two halves of the soft spot, and the stretch between them repeats its
    // middle row. The ends stay round however long the post is.
    constexpr std::array kRows{0.0F, 0.5F, 0.5F, 1.0F};
    MeshBuilder mesh;
    mesh.color = Color::hex(0xFFB52E);
    mesh.grid({1, 3}, [&](Vec2 at) {
        const int row = roundToInt(at.y * 3);
        return Vertex{spine.at(row) + aside * (2 * at.x - 1) - kForward * 0.1F, -kForward, {at.x, kRows.at(row)}};
    });
    Object& glow = addMesh(parent, "Glow", mesh.finish(), unlitSprite(paintSoftSpot(), Blend::Additive)).object();
    const auto setStrength = [](Object& each, float alpha) { each.require<MeshRenderer>().material().color.a = alpha; };
    // Ends on the strength it began with, so the loop does not jump.
    const Curve pulse{{0, 0.5F}, {0.6F, 1, Ease::InOutSine}, {1.2F, 0.5F, Ease::InOutSine}};
    glow.add<Animation>().addClip(AnimationClip{"Pulse"}.track(pulse, setStrength).looping()).playAutomatically = true;
    glow.setActive(false);
    return glow;
}

Text& addPostLabel(Object& parent, Vec3 position, int points) {
    Text& text = addFloatingLabel(parent.addChild("Label", position), points, 0.62F).colored(kit::kGold);
    // This scales the text's object, a child of the scaled holder, so here 1 is the resting size.
    text.object().add<Animation>().addClip(
        AnimationClip{"Hit"}.scale({{0, 1}, {0.14F, 2.1F, Ease::OutCubic}, {0.7F, 1, Ease::OutBounce}}));
    text.object().setActive(false);
    return text;
}

} // namespace tc
