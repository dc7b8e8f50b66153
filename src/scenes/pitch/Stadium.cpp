/*
 * Assembles the scenery from a few meshes, each with one unlit material, under a single "Stadium"
 * object. Most of the stands are profiles from the `bowl` namespace swept round the pitch, while
 * the boards, lights and sky are laid out here. Since the see-through parts overlap, their
 * material queues, and not the order of the calls, settle what is drawn over what. The supporters'
 * component comes back to the caller, who can hand it to `dressKeeperByStage`.
 */
#include "scenes/pitch/Stadium.h"

#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "game/shooting/Field.h"
#include "game/shooting/scenery/stageManager.h"
#include "scenes/figure/Outfit.h"
#include "scenes/pitch/Bowl.h"
#include "scenes/pitch/Dressing.h"
#include "scenes/pitch/Supporters.h"
#include "scenes/pitch/Turf.h"
#include "scenes/pitch/Unlit.h"

namespace tc {

namespace {

using namespace bowl;

/// The sky's picture ends in this at its top.
constexpr Color kNight = Color::hex(0x10184A);

constexpr float kBoardsAside = kPitchWidth / 2 + 4;

/// Seen only from the pitch, so that a camera behind the goal looks through them.
void addBoards(Object& stadium) {
    // A tile is 16 times as long as the boards are high, which sets the picture's proportions.
    constexpr float kTile = 16 * field::kBoardsHeight;
    // As far beyond the other goal line as the near boards are beyond z = 0.
    constexpr float kFarEnd = -kPitchLength - field::kBoardsZ;
    const std::array<Vec3, 4> corners{{{-kBoardsAside, 0, field::kBoardsZ},
                                       {kBoardsAside, 0, field::kBoardsZ},
                                       {kBoardsAside, 0, kFarEnd},
                                       {-kBoardsAside, 0, kFarEnd}}};
    MeshBuilder mesh;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec3& left = corners.at(i);
        const Vec3& right = corners.at((i + 1) % corners.size());
        // Counted outwards from 0.5, so the middle of the picture falls on the middle of each side
        // and any cut tiles are at the corners. A side of 3 tiles runs from -1 to 2. The 0.01 and
        // 0.99 keep filtering away from the picture's top and bottom edges.
        const float tiles = glm::distance(left, right) / kTile;
        mesh.quad(left, left + kUp * field::kBoardsHeight, right + kUp * field::kBoardsHeight, right,
                  {{0.5F - tiles / 2, 0.01F}, {0.5F + tiles / 2, 0.99F}});
    }
    addMesh(stadium, "Boards", mesh.finish(), unlit(assets::texture("Pitch/boards"))).material().mipBias = -0.5F;
}

// Only the two at z = 0 are built.
void addCornerFlags(MeshBuilder& mesh) {
    for (const float x : {-kPitchWidth / 2, kPitchWidth / 2}) {
        mesh.color = kWhite;
        mesh.cylinder({x, 0, 0}, {x, 1.5F, 0}, 0.025F, 5);
        mesh.color = Color::hex(0xFFD23A);
        mesh.box({0.45F, 0.34F, 0.02F}, {x + 0.23F, 1.32F, 0});
    }
}

/// The bare concrete and steel.
void addStructure(Object& stadium) {
    // These colours are baked into the vertices, so concrete, steel and flags share one mesh and
    // one material without a texture.
    const Color deep = Color::hex(0x080F28);
    const Color wall = Color::hex(0x1A2A5C);
    const Color steel = Color::hex(0x7184BC);
    const Vec2 rail{0, 0.07F};
    MeshBuilder mesh;
    sweep(mesh, {{kLowerFront.x, 0}, kLowerFront, deep, wall});
    sweep(mesh, {kLowerFront, kLowerFront + rail, wall, steel.shaded(0.7F)});
    sweep(mesh, {kUpperBack, kRoofBack, deep, deep});
    sweep(mesh, {kRoofBack, kRoofEdge, deep, wall});
    addCornerFlags(mesh);
    addMesh(stadium, "Structure", mesh.finish(), unlit());
}

void addBalcony(Object& stadium) {
    MeshBuilder mesh;
    // The tile follows from the rise of the front, so a change to the bowl's profile does not
    // stretch the picture.
    sweep(mesh, {.from = kBalconyFoot, .to = kUpperFront, .tile = 16 * (kUpperFront.y - kBalconyFoot.y)});
    addMesh(stadium, "Balcony", mesh.finish(), unlit(assets::texture("Pitch/balcony")));
}

void addRoof(Object& stadium) {
    constexpr float kHeight = 2.6F;
    MeshBuilder mesh;
    sweep(mesh, {.from = kRoofEdge, .to = kRoofEdge + Vec2{0, kHeight}, .tile = 5 * kHeight, .shift = 0.5F});
    // Drawn before the floodlights at -5, so that their glare blends over the roof. The flags and
    // the smoke follow at -4 and -3.
    addMesh(stadium, "Roof", mesh.finish(), unlit(assets::texture("Pitch/roof"), Blend::Transparent)).material().queue =
        -6;
}

void addFloodlights(Object& stadium) {
    constexpr int kBanks = 68;
    MeshBuilder mesh;
    for (int bank = 0; bank < kBanks; ++bank) {
        // The half step centres each bank in its share of the circuit, so the spacing stays even
        // where the ring closes.
        mesh.transform =
            frameAt((static_cast<float>(bank) + 0.5F) * circuit() / kBanks, kRoofEdge + Vec2{-1.6F, 0.05F});
        mesh.card({5.6F, 4.2F});
    }
    addMesh(stadium, "Floodlights", mesh.finish(), unlitSprite(assets::texture("Pitch/floodlight"))).material().queue =
        -5;
}

void addSky(Object& stadium) {
    constexpr float kRadius = 190;
    constexpr float kHeight = 80;
    constexpr float kTiles = 6;
    MeshBuilder mesh;
    // An open cylinder round the middle of the pitch, from 10 m to 90 m up, in steps of 10
    // degrees. `kTiles` must be a whole number, or the picture would show a seam where 360 degrees
    // meets 0.
    mesh.grid({36, 1}, [](Vec2 at) {
        const Vec3 around = angleAxis(360 * at.x, kUp) * kForward * kRadius;
        return Vertex{around + Vec3{0, 10 + kHeight * at.y, -kPitchLength / 2},
                      kUp,
                      {at.x * kTiles + 0.5F, lerp(0.01F, 0.99F, at.y)}};
    });
    // Last of the solid things, when most of it is hidden.
    addMesh(stadium, "Sky", mesh.finish(), unlit(assets::texture("Pitch/sky"))).material().queue = 1;
}

} // namespace

stageManager& buildStadium(Object& parent) {
    Object& stadium = parent.addChild("Stadium");
    addTurf(stadium);
    addBoards(stadium);
    addStructure(stadium);
    addBalcony(stadium);
    addRoof(stadium);
    addFloodlights(stadium);
    addSky(stadium);
    return addSupporters(stadium);
}

// Call it once for each stage manager: the materials are replaced, but the textures are appended.
// Each set must keep the order shirt, shorts, socks, to match the materials.
void dressKeeperByStage(stageManager& stage, const Outfit& keeper) {
    constexpr Color kTrim = Color::hex(0x141A2E);
    stage.goalKeeperMaterial = {keeper.shirt, keeper.shorts, keeper.socks};
    // The same list in the same order as `addSupporters` uses, so one index picks the keeper's kit
    // and the crowd that belong together.
    for (const Dressing& dressing : loadDressings()) {
        const ShirtDesign shirt{KitPattern::Shoulders, dressing.keeper, dressing.keeper.shaded(0.75F), kTrim, 1};
        stage.goalkeeperTex.push_back(
            {{paintShirt(shirt), paintShorts(dressing.keeper, kTrim), paintSocks(dressing.keeper, kTrim)}});
    }
}

void lightForStadium(Camera& camera) {
    // The colour at the top of the sky's picture, so no edge shows where the cylinder ends.
    camera.background = kNight;
    camera.lighting = {.keyDirection = {0.42F, -0.78F, 0.5F},
                       .key = {0.68F, 0.62F, 0.5F},
                       .fillDirection = {-0.8F, -0.3F, 0.1F},
                       .fill = {0.16F, 0.22F, 0.36F},
                       .sky = {0.52F, 0.54F, 0.62F},
                       .ground = {0.3F, 0.38F, 0.3F}};
}

} // namespace tc
