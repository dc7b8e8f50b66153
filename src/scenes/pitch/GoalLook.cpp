/*
 * Builds the visible goal as three meshes under one object: the lit frame, the unlit stays and the
 * net. The net is four sheets in a single mesh, and `addNet` records where the vertices of each
 * sheet begin, so that `GoalNet` can find them again. Its cords are not geometry but a small
 * painted tile, repeated over the sheets.
 */
#include "scenes/pitch/GoalLook.h"

#include "engine/render/MeshBuilder.h"
#include "game/shooting/Field.h"
#include "game/shooting/scenery/GoalNet.h"
#include "scenes/pitch/Unlit.h"

namespace tc {

namespace {

using namespace field;

// The net's colliders in `PitchGoal.cpp` stand at this same depth; change both together, or the
// ball stops away from the net that is seen.
constexpr float kBack = kNetDepth + 0.1F;
constexpr float kMeshSize = 0.19F;
constexpr float kKnotSpacing = 0.31F;

void addFrame(Object& goal) {
    MeshBuilder mesh;
    for (const float x : {-kPostX, kPostX}) {
        mesh.cylinder({x, 0, 0}, {x, kBarY, 0}, kPostRadius);
        // The ball closes the corner where the open ends of post and bar meet.
        mesh.sphere(kPostRadius, {x, kBarY, 0}, 12);
    }
    mesh.cylinder({-kPostX, kBarY, 0}, {kPostX, kBarY, 0}, kPostRadius);
    const MaterialPtr paint = makeMaterial({.color = kWhite.shaded(1.25F), .specular = 0.3F, .rim = 0});
    addMesh(goal, "Frame", mesh.finish(), paint).castsShadow = true;
}

/// The poles and ropes that hold the net up, and the tubes that hold it down.
void addStays(Object& goal) {
    constexpr int kSides = 5;
    MeshBuilder mesh;
    for (const float x : {-kPostX, kPostX}) {
        const Vec3 poleTop{x * 1.04F, kBarY + 0.3F, kBack + 0.7F};
        mesh.color = Color::hex(0x33477A);
        mesh.cylinder({poleTop.x, 0, poleTop.z}, poleTop, 0.035F, kSides);
        mesh.color = Color::hex(0xB4C0D6);
        mesh.cylinder(poleTop, {x, kBarY, kBack}, 0.012F, kSides);
        mesh.cylinder({x, kBarY, 0}, {x, kBarY, kBack}, 0.014F, kSides);
        mesh.cylinder({x, 0, kBack}, {x, kBarY, kBack}, 0.014F, kSides);
        mesh.cylinder({x, 0.02F, 0}, {x, 0.02F, kBack}, 0.025F, kSides);
    }
    mesh.cylinder({-kPostX, kBarY, kBack}, {kPostX, kBarY, kBack}, 0.014F, kSides);
    mesh.cylinder({-kPostX, 0.02F, kBack}, {kPostX, 0.02F, kBack}, 0.025F, kSides);
    addMesh(goal, "Stays", mesh.finish(), unlit());
}

/// One square of the net. The hole is faintly dark, which calms the crowd behind the goal's mouth.
TexturePtr paintNet() {
    return Texture::paint({32, 32}, [](Vec2 at) {
        // The cords cross in the middle of the tile: at {0.52, 0.9} the smaller distance is 0.02,
        // so it is cord; at {0.2, 0.9} it is 0.3, so it is hole.
        const Vec2 fromCord = glm::abs(at - 0.5F);
        return std::min(fromCord.x, fromCord.y) < 0.05F ? Color::hex(0xF2F6FF) : Color::hex(0x08122C, 0.5F);
    });
}

GoalLook addNet(Object& goal) {
    MeshBuilder mesh;
    std::vector<GoalNet::Sheet> sheets;
    int vertexCount = 0;
    const auto hang = [&](Vec3 corner, Vec3 across, Vec3 up, Vec3 outwards, float slack) {
        const Vec2 size{glm::length(across), glm::length(up)};
        const Size cells{glm::ceil(size / kKnotSpacing)};
        // `vertexCount` is still the index of this sheet's first vertex, so push before adding. A
        // side 2 long gets ceil(2 / 0.31) = 7 cells, and so 8 vertices.
        sheets.push_back({vertexCount, cells, outwards});
        vertexCount += (cells.x + 1) * (cells.y + 1);
        mesh.grid(cells, [&](Vec2 at) {
            // The sag is zero along all four edges, so neighbouring sheets still meet, and reaches
            // `slack` in the middle, towards the inside of the goal.
            const float sag = slack * std::sin(at.x * kPi) * std::sin(at.y * kPi);
            return Vertex{corner + across * at.x + up * at.y - outwards * sag, outwards, at * size / kMeshSize,
                          GoalNet::shadeOf(0).packed()};
        });
    };
    const Vec3 width{2 * kPostX, 0, 0};
    const Vec3 height{0, kBarY, 0};
    const Vec3 depth{0, 0, kBack};
    hang({-kPostX, 0, kBack}, width, height, kForward, 0.05F);
    hang({-kPostX, kBarY, 0}, width, depth, kUp, 0.12F);
    hang({-kPostX, 0, 0}, depth, height, -kRight, 0.04F);
    hang({kPostX, 0, 0}, depth, height, kRight, 0.04F);

    const MaterialPtr cord = unlit(paintNet(), Blend::Transparent);
    cord->doubleSided = true;
    // A negative bias picks a sharper mip level, which keeps thin cords from blurring away at a
    // distance.
    cord->mipBias = -0.6F;
    const MeshRenderer& net = addMesh(goal, "Net", mesh.finish(), cord);
    return {net.object().add<GoalNet>(net.mesh, std::move(sheets)), cord};
}

} // namespace

GoalLook addGoalLook(Object& parent) {
    Object& look = parent.addChild("GoalLook");
    addFrame(look);
    addStays(look);
    return addNet(look);
}

} // namespace tc
