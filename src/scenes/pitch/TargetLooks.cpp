/*
 * Builds the meshes, materials and animation clips of a ringed target, a hoop and a box. The clips
 * reach their parts by child name, so a name given to a mesh must match the one a clip uses. Light
 * effects work by overwriting a material's colour, which is why a part that blinks needs a
 * material that no other part shares.
 */
#include "scenes/pitch/TargetLooks.h"

#include "engine/animation/Animation.h"
#include "engine/assets/Assets.h"
#include "engine/render/MeshBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "scenes/kit/Palette.h"
#include "scenes/pitch/Unlit.h"

namespace tc {

namespace {

// From the centre outwards. The index sets a ring's place on the board, and the index plus one is
// the number in its hit clip's name.
constexpr std::array kRingNames{"Centre", "Middle", "Outer"};

// Replaces the whole colour with a shade of white, so a tint set earlier is lost. The object must
// carry a `MeshRenderer`.
void setBrightness(Object& object, float brightness) {
    object.require<MeshRenderer>().material().color = kWhite.shaded(brightness);
}

/// Ring 0 is the centre. Each shows its own part of the one picture, so that it can light up alone.
void addRing(Object& rings, int ring, float boardRadius) {
    // A board of radius 0.9 has rings 0.3 wide, so ring 1 spans 0.3 to 0.6.
    const float width = boardRadius / kRingNames.size();
    MeshBuilder mesh;
    // `at.x` goes round the ring and `at.y` from its inner edge to its outer one. For ring 0 the
    // inner edge shrinks to a point, which makes a disc.
    mesh.grid({40, 1}, [&](Vec2 at) {
        const float angle = at.x * 2 * kPi;
        const Vec2 point = Vec2{std::sin(angle), std::cos(angle)} * (static_cast<float>(ring) + at.y) * width;
        // The picture coordinates depend on the whole board's radius, not the ring's: with radius
        // 0.9, a point at x = 0.45 reads the picture at 0.75.
        return Vertex{{point, 0}, -kForward, 0.5F + point / (2 * boardRadius)};
    });
    addMesh(rings, kRingNames.at(ring), mesh.finish(), unlitSprite(assets::texture("Pitch/target"), Blend::Opaque));
}

Object& addHoopRing(Object& hoop, float radius) {
    constexpr float kTube = 0.085F;
    MeshBuilder mesh;
    // The tube's centre line lies one tube radius further out, so that the opening keeps the full
    // `radius`. For radius 1 the hoop reaches from 1 to 1.17.
    mesh.torus(radius + kTube, kTube, 36, 8);
    const TexturePtr stripes =
        Texture::paint({32, 2}, [](Vec2 at) { return at.x < 0.62F ? Color::hex(0xFFB01F) : kWhite; });
    const MaterialPtr paint = makeMaterial({.texture = stripes, .tiling = {9, 1}, .specular = 0.5F, .rim = 0.1F});
    MeshRenderer& ring = addMesh(hoop, "Ring", mesh.finish(), paint);
    ring.castsShadow = true;

    const TexturePtr halo = Texture::paint({96, 96}, [](Vec2 at) {
        // Zero on a circle at three quarters of the way out, 1 at the picture's edge and -1
        // halfway in. The glow peaks at zero, and the inside keeps a faint fill.
        const float off = (glm::length(at * 2.0F - 1.0F) - 0.75F) / 0.25F;
        return kit::kGold.top.withAlpha(0.55F * std::pow(clamp01(1 - std::abs(off)), 2.0F) + (off < 0 ? 0.06F : 0));
    });
    // Dividing by the same 0.75 puts the brightest circle right on the tube's centre line. As a
    // child of the ring, the halo grows and spins with it.
    addMesh(ring.object(), "Halo", mesh.card(Vec2{(radius + kTube) * 2 / 0.75F}).finish(),
            unlitSprite(halo, Blend::Additive));
    return ring.object();
}

} // namespace

Object& addTargetBoardLook(Object& board, float radius) {
    Object& rings = board.addChild("Rings");
    auto& animation = rings.add<Animation>();
    AnimationClip atRest{"AroInit"};
    for (const char* name : kRingNames) atRest.on(name).track({{0, 1}}, setBrightness);
    animation.addClip(atRest.on("").spin({{0, 0}}).scale({{0, 0.8F}, {0.3F, 1, Ease::OutBack}}));

    // Three flashes, each weaker than the last, ending at the brightness 1 that "AroInit" also
    // sets.
    const Curve blink{{0, 2.6F}, {0.15F, 1}, {0.2F, 2.4F}, {0.35F, 1}, {0.4F, 2.2F}, {0.8F, 1}};
    const Curve wobble = Curve{{0, 0}, {0.1F, 14}, {0.28F, -9}, {0.5F, 4}, {0.8F, 0}}.smoothed();
    for (std::size_t i = 0; i < kRingNames.size(); ++i) {
        AnimationClip hit{"Aro" + std::to_string(i + 1)};
        // Set before a ring is chosen, so the whole board wobbles and swells while just the struck
        // ring blinks.
        hit.spin(wobble).scale({{0, 1}, {0.08F, 1.15F}, {0.5F, 1, Ease::OutBack}});
        animation.addClip(hit.on(kRingNames.at(i)).track(blink, setBrightness));
    }
    for (int ring = 0; ring < std::ssize(kRingNames); ++ring) addRing(rings, ring, radius);
    return rings;
}

HoopLook addHoopLook(Object& hoop, float radius) {
    addHoopRing(hoop, radius);
    const std::vector signs{assets::texture("Pitch/times-2"), assets::texture("Pitch/times-3"),
                            assets::texture("Pitch/times-4")};
    Object& holder = hoop.addChild("Sign");
    holder.add<WorldCanvas>().facesCamera = true;
    auto& sign = addRect(holder, "Picture", place::centre({}, {160, 112})).add<Image>(signs[0]);
    // The sign stays invisible at scale zero until "CircleAnim2" makes it grow.
    holder.setLocalScale(0);

    // Brings the picture's 160 by 112 down to 0.88 by 0.616.
    constexpr float kSignScale = 0.0055F;
    AnimationClip placed{"CircleAnim3"};
    placed.on("Ring").scale({{0, 0}, {0.4F, 1, Ease::OutBack}}).track({{0, 1.15F}}, setBrightness);
    placed.on("Sign").scale({{0, 0}});
    AnimationClip passed{"CircleAnim2"};
    passed.on("Ring")
        .scale({{0, 1}, {0.1F, 1.3F, Ease::OutCubic}, {0.6F, 1, Ease::OutBack}})
        .spin({{0, 0}, {1, 200, Ease::OutCubic}})
        .track({{0, 2.5F}, {0.6F, 1.15F}}, setBrightness);
    // The sign is back at zero after 0.9 seconds, half a unit higher than it began, so nothing has
    // to hide it afterwards.
    passed.on("Sign")
        .scale({{0, 0}, {0.2F, kSignScale, Ease::OutBack}, {0.7F, 0.7F * kSignScale}, {0.9F, 0, Ease::InBack}})
        .position({{0, {0, radius, 0}}, {0.9F, {0, radius + 0.5F, 0}, Ease::OutCubic}});
    hoop.getOrAdd<Animation>().addClip(placed).addClip(passed);
    return {sign, signs};
}

MaterialPtr makeCrateMaterial() {
    return makeMaterial({.color = kWhite.shaded(1.1F), .texture = assets::texture("Pitch/crate"), .rim = 0});
}

MaterialPtr makeSteelMaterial() {
    return makeMaterial({.texture = assets::texture("Pitch/steel"), .specular = 0.3F, .rim = 0});
}

MeshRenderer& addBoxLook(Object& box, MaterialPtr material, Vec3 size) {
    auto& look = box.add<MeshRenderer>(MeshBuilder{}.box(size).finish(), std::move(material));
    look.castsShadow = true;

    // The material is shared, so a box that blinks takes a copy of its own.
    const auto takeOwnMaterial = [&look] { look.materials = {makeMaterial(look.material())}; };
    // Values up to 1 are skipped, so the material keeps its own colour, such as the crate's 1.1,
    // until the first flash begins after 0.2 seconds.
    const auto blink = [](Object& each, float brightness) {
        if (brightness > 1) setBrightness(each, brightness);
    };
    // The event at 0 has to come before the first flash, or every box with the same material would
    // blink too. From 0.7 seconds the box shrinks to a twentieth of its size while it brightens to
    // 3.
    box.getOrAdd<Animation>().addClip(
        AnimationClip{"Scored"}
            .event(0, guarded(look, takeOwnMaterial))
            .track({{0.2F, 1}, {0.3F, 2.2F}, {0.45F, 1.1F}, {0.6F, 2.2F}, {0.75F, 1.1F}, {1, 3}}, blink)
            .scale({{0.7F, 1}, {1, 0.05F, Ease::InBack}}));
    return look;
}

} // namespace tc
