#include "scenes/pitch/Turf.h"

#include "engine/render/MeshBuilder.h"
#include "game/shooting/scenery/RandomCesped.h"
#include "scenes/pitch/Sketch.h"
#include "scenes/pitch/Unlit.h"

namespace tc {

namespace {

struct Grass {
    Color color;
    /// How much darker every other lane down the pitch is mown, which turns the stripes into checks.
    float lanes;
    /// How much one blade differs from the next.
    float roughness;
};

constexpr std::array kGrasses{Grass{Color::hex(0x4CBB4B), 0, 0.17F}, Grass{Color::hex(0x44BC56), 0.06F, 0.15F},
                              Grass{Color::hex(0x62BF45), 0, 0.2F}, Grass{Color::hex(0x52BE48), 0.04F, 0.18F}};

/// The metres that one tile of grass covers. It is long, as the camera sees it foreshortened.
const Vec2 kTile{5.5F, 11};
/// Six of them reach the edge of the penalty area.
constexpr float kStripeWidth = 2.75F;
constexpr float kMargin = 6 * kStripeWidth;

TexturePtr paintGrass(const Grass& grass) {
    const Size size{512, 512};
    return Texture::generate(size, [grass, size] {
        Random random{7};
        Sketch sketch{size, grass.color};
        const Vec2 extent{size};
        const auto anywhere = [&] { return Vec2{random.value(), random.value()} * extent; };
        const auto varied = [&](float amount) {
            const float light = random.range(-amount, amount);
            return grass.color * Color{1 + 1.7F * light, 1 + light, 1 + light};
        };
        for (int tuft = 0; tuft < 2200; ++tuft) {
            const Vec2 at = anywhere();
            sketch.stroke(at, at + Vec2{random.range(2.0F, 14.0F), 0}, 3, varied(grass.roughness).withAlpha(0.22F));
        }
        for (int blade = 0; blade < 16000; ++blade) {
            const Vec2 at = anywhere();
            sketch.stroke(at, at + Vec2{random.range(-1.2F, 1.2F), 3.5F}, 0.45F, varied(grass.roughness));
        }
        for (float x = 0.5F; grass.lanes > 0 && x < extent.x / 2; ++x)
            sketch.stroke({x, 0.5F}, {x, extent.y - 0.5F}, 0.5F, kBlack.withAlpha(grass.lanes));
        return sketch.finish();
    });
}

/// Warm where the floodlights meet in front of the goal, and falling off into blue towards the stands.
Color lightOnGrass(Vec3 at) {
    const float outside = std::max({std::abs(at.x) - kPitchWidth / 2 + 4, at.z + 1, -kPitchLength - at.z});
    const float fromPool = glm::length(Vec2{at.x / 24, (at.z + 11) / 26});
    const Color lit = lerp(Color{1, 1, 0.92F}, Color{0.74F, 0.85F, 0.9F}, glm::smoothstep(0.1F, 1.0F, fromPool));
    return lit * lerp(kWhite, Color{0.36F, 0.5F, 0.7F}, outside / 9);
}

void addGrass(Object& stadium) {
    constexpr float kWidth = kPitchWidth + 2 * kMargin;
    MeshBuilder mesh;
    for (int stripe = 0; static_cast<float>(stripe) * kStripeWidth < kPitchLength + 2 * kMargin; ++stripe) {
        mesh.color = stripe % 2 == 0 ? kWhite : Color{0.83F, 0.885F, 0.89F};
        mesh.grid({14, 1}, [stripe](Vec2 at) {
            const Vec3 point{(at.x - 0.5F) * kWidth, 0,
                             kMargin - (static_cast<float>(stripe + 1) - at.y) * kStripeWidth};
            return Vertex{point, kUp, Vec2{point.x, point.z} / kTile + 0.25F, lightOnGrass(point).packed()};
        });
    }
    MeshRenderer& grass = addMesh(stadium, "Grass", mesh.finish(), unlit());
    grass.material().mipBias = -1;
    auto& choice = grass.object().add<RandomCesped>();
    for (const Grass& each : kGrasses) choice.Cespeds.push_back(paintGrass(each));
}

// A line is the middle of a much wider, clear ribbon, so that from far off it fades and does not break up.
constexpr float kLineWidth = 0.12F;
constexpr float kRibbonWidth = 8 * kLineWidth;
constexpr float kChalkHeight = 0.005F;

/// Points are (x, z).
void chalkLine(MeshBuilder& mesh, Vec2 from, Vec2 to) {
    const Vec2 along = glm::normalize(to - from);
    // Lines across the goal's mouth are only ever seen from afar and very flat, so they are laid wider.
    const bool flattened = from.y == to.y && from.y > -6;
    const float width = kRibbonWidth * (flattened ? 2 : 1);
    mesh.grid({1, 1}, [&](Vec2 at) {
        const Vec2 point =
            lerp(from, to, at.x) + along * (at.x - 0.5F) * kLineWidth + Vec2{-along.y, along.x} * (at.y - 0.5F) * width;
        return Vertex{{point.x, kChalkHeight, point.y}, kUp, {0.5F, at.y}};
    });
}

/// Degrees clockwise from +z.
void chalkArc(MeshBuilder& mesh, Vec2 centre, float radius, float from, float to) {
    mesh.grid({8 + roundToInt(radius * (to - from) / 40), 1}, [&](Vec2 at) {
        const float angle = lerp(from, to, at.x) * kDegToRad;
        const float out = std::max(radius + (at.y - 0.5F) * kRibbonWidth, 0.0F);
        const Vec2 point = centre + Vec2{std::sin(angle), std::cos(angle)} * out;
        return Vertex{{point.x, kChalkHeight, point.y}, kUp, {0.5F, 0.5F + (out - radius) / kRibbonWidth}};
    });
}

void chalkHalf(MeshBuilder& mesh) {
    constexpr float kTouchline = kPitchWidth / 2;
    constexpr float kTenYards = 9.15F;
    const Vec2 penaltySpot{0, -11};
    chalkLine(mesh, {-kTouchline, 0}, {kTouchline, 0});
    for (const Vec2& box : {Vec2{9.16F, -5.5F}, Vec2{20.16F, -16.5F}}) {
        chalkLine(mesh, {-box.x, box.y}, box);
        for (const float x : {-box.x, box.x}) chalkLine(mesh, {x, 0}, {x, box.y});
    }
    for (const float x : {-kTouchline, kTouchline}) chalkLine(mesh, {x, 0}, {x, -kPitchLength / 2});
    chalkArc(mesh, penaltySpot, kTenYards, 127, 233);
    for (const float radius : {0.04F, 0.1F}) chalkArc(mesh, penaltySpot, radius, 0, 360);
    chalkArc(mesh, {-kTouchline, 0}, 1, 90, 180);
    chalkArc(mesh, {kTouchline, 0}, 1, 180, 270);
    chalkArc(mesh, {0, -kPitchLength / 2}, kTenYards, -90, 90);
    chalkLine(mesh, {0, -kPitchLength / 2}, {kTouchline, -kPitchLength / 2});
}

void addMarkings(Object& stadium) {
    MeshBuilder mesh;
    chalkHalf(mesh);
    mesh.transform = compose({0, 0, -kPitchLength}, angleAxis(180, kUp));
    chalkHalf(mesh);
    const MaterialPtr chalk = unlitSprite(Texture::paint({1, 128}, [](Vec2 at) {
        return kWhite.withAlpha(std::abs(at.y - 0.5F) * kRibbonWidth < kLineWidth * 0.56F ? 0.95F : 0);
    }));
    chalk->mipBias = -0.5F;
    chalk->queue = -2;
    addMesh(stadium, "Markings", mesh.finish(), chalk);
}

} // namespace

void addTurf(Object& stadium) {
    addGrass(stadium);
    addMarkings(stadium);
}

} // namespace tc
