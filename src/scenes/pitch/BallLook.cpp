/*
 * Builds what is seen of a ball. addBallLook hangs a spinner under the ball and puts two models of
 * the same size in it, one with rounded seams and one smooth, while the halo, trail and flames
 * hang on the ball itself and so do not roll. Both models are made from the same panels and share
 * one texture layout, so a ball paint fits either. The shadow is made apart, under a parent of the
 * caller's choice, and the trail textures are computed texel by texel.
 */
#include "scenes/pitch/BallLook.h"

#include "engine/animation/Animator.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshBuilder.h"
#include "game/shooting/scenery/BallBeacon.h"
#include "scenes/pitch/BallPanels.h"
#include "scenes/pitch/Unlit.h"

namespace tc {

namespace {

/// `puff` is how far the panel's edge rolls in to the seam, from 0 to 1.
void addPanel(MeshBuilder& mesh, const BallPanel& panel, float radius, float puff) {
    constexpr std::array kRings{1.0F, 0.78F, 0.0F};
    const int sides = static_cast<int>(panel.corners.size());
    // Two columns for a side, so that a vertex falls on each corner and on the middle of each
    // edge. For a pentagon, half = 3 adds corners 1 and 2, which points at the middle of their
    // edge; half = 4 adds corner 2 to itself; and half = 10 wraps to corner 0 and closes the ring.
    mesh.grid({2 * sides, kRings.size() - 1}, [&](Vec2 at) {
        const int half = 2 * sides - roundToInt(at.x * static_cast<float>(2 * sides));
        const Vec3 edge = panel.corners[half / 2 % sides] + panel.corners[(half + 1) / 2 % sides];
        const float out = kRings.at(roundToInt(at.y * (kRings.size() - 1)));
        const Vec3 direction = normalized(lerp(panel.centre, normalized(edge), out));
        // The eighth power keeps the roll near the seam: 0.78 gives 0.14 and the edge gives 1,
        // where the surface sinks by 2% and the normal leans away from the panel's centre. Without
        // puff the result is a plain sphere.
        const float roll = puff * std::pow(out, 8.0F);
        // The panel's centre picks the disc, not the vertex, so a panel across the equator keeps
        // to one half of the texture.
        return Vertex{direction * radius * (1 - 0.02F * roll),
                      normalized(direction + (direction - panel.centre) * roll),
                      ballUv(direction, panel.centre.y >= 0)};
    });
}

AnimatorControllerPtr rollingController() {
    constexpr float kSecondsPerTurn = 0.45F;
    AnimationClip roll{"Roll"};
    // The first and last keys look alike, so the loop has no jump.
    roll.euler({{0, Vec3{0}}, {kSecondsPerTurn, {360, 0, 0}}});
    return std::make_shared<AnimatorController>(AnimatorController{
        .states = {{.name = "Roll", .loops = true, .speedParameter = "BallSpeed", .properties = roll}},
        .transitions = {}});
}

TrailRenderer& addTrail(Object& ball, float radius) {
    auto& trail = ball.addChild("Trail").add<TrailRenderer>(unlitSprite(paintTrail()));
    trail.startWidth = 2.5F * radius;
    trail.endWidth = 0.3F * radius;
    return trail;
}

void addBeacon(Object& ball, Object& model, float radius) {
    MeshBuilder mesh;
    mesh.color = Color::hex(0xFFF6D8, 0.85F);
    auto& beacon = ball.add<BallBeacon>();
    beacon.model = model;
    beacon.halo =
        addMesh(ball, "Halo", mesh.card(Vec2{6 * radius}).finish(), unlitSprite(paintSoftSpot(), Blend::Additive));
    beacon.radius = radius;
}

} // namespace

MaterialPtr makeBallMaterial(const BallPaint& paint) {
    // Brighter than white, so that it stands out from whatever is behind it.
    return makeMaterial(
        {.color = kWhite.shaded(1.08F), .texture = paintBall(paint), .specular = 0.4F, .shininess = 40, .rim = 0.4F});
}

Object& addBallModel(Object& parent, BallShape shape, float radius, MaterialPtr material) {
    const bool stitched = shape == BallShape::Hexagonal;
    MeshBuilder mesh;
    for (const BallPanel& panel : ballPanels()) addPanel(mesh, panel, radius, stitched ? 1 : 0);
    Object& model = addMesh(parent, stitched ? "Hexagonal" : "Esferoidal", mesh.finish(), std::move(material)).object();
    // The tilt is on the model because the clip writes the spinner's own angles.
    model.setLocalEuler({12, 20, 8});
    return model;
}

BallLook addBallLook(Object& ball, float radius) {
    Object& spinner = ball.addChild("Spinner");
    spinner.add<Animator>(rollingController());
    // The beacon is given the spinner, and so covers whichever model is showing.
    addBeacon(ball, spinner, radius);
    const MaterialPtr stitched = makeBallMaterial();
    const MaterialPtr smooth =
        makeBallMaterial({BallPattern::Swirl, kWhite, Color::hex(0x1673D6), Color::hex(0xFFC53A)});
    const BallLook look{spinner,
                        addBallModel(spinner, BallShape::Hexagonal, radius, stitched),
                        addBallModel(spinner, BallShape::Esferoidal, radius, smooth),
                        stitched,
                        smooth,
                        addTrail(ball, radius),
                        addBallFlames(ball, radius)};
    // The models fill the same space, so whoever shows one has to hide the other.
    look.spherical.setActive(false);
    return look;
}

Object& addBallShadow(Object& parent, float radius) {
    MeshBuilder mesh;
    // The card is turned to lie flat.
    mesh.transform = compose({}, angleAxis(90, kRight));
    mesh.color = {0, 0.03F, 0.06F, 0.8F};
    mesh.card(Vec2{4 * radius});
    return addMesh(parent, "BallShadow", mesh.finish(), unlitSprite(paintSoftSpot())).object();
}

TexturePtr paintTrail(Color head, Color tail) {
    return Texture::paint({64, 32}, [head, tail](Vec2 at) {
        const float aside = std::abs(2 * at.y - 1);
        // Halfway along the middle line the strength is 1 * 1 * 0.5, so the alpha there is 0.45.
        // The short ramp up to 0.04 softens the end at the ball.
        const float strength = glm::smoothstep(0.0F, 0.8F, 1 - aside) * glm::smoothstep(0.0F, 0.04F, at.x) * (1 - at.x);
        return lerp(head, tail, 1.4F * at.x + 0.7F * aside).withAlpha(0.9F * strength);
    });
}

TexturePtr paintFireTrail() {
    return Texture::paint({256, 32}, [](Vec2 at) {
        // Tongues lick out along each edge, out of step with the other's.
        const float lick = glm::fract(11 * at.x + (at.y < 0.5F ? 0.4F : 0));
        // A tongue at its longest reaches the texture's edge, and at its shortest 62% of the way.
        // Beyond it the heat is negative, which the clamped alpha turns into nothing.
        const float aside = std::abs(2 * at.y - 1) / (0.62F + 0.38F * lick);
        const float heat = (1 - aside * aside) * (1 - at.x * at.x);
        const Color glow = lerp(Color::hex(0xE8301C), Color::hex(0xFF9A1F), 2.2F * heat - 0.3F);
        // The pale core begins where the heat passes 2.2 / 3.3 = 0.67, and the fire is opaque from
        // about 0.42.
        return lerp(glow, Color::hex(0xFFF3A8), 3.3F * heat - 2.2F).withAlpha(clamp01(2.6F * heat - 0.1F));
    });
}

} // namespace tc
