#include "scenes/pitch/PitchTargets.h"

#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/shooting/Field.h"
#include "game/shooting/judge/GoalDetermine.h"
#include "game/shooting/judge/ShowScore.h"
#include "game/shooting/targets/BoxInstantiator.h"
#include "game/shooting/targets/BoxScript.h"
#include "game/shooting/targets/DianaScript.h"
#include "game/shooting/targets/GoalSpotMode.h"
#include "game/shooting/targets/circleScript.h"
#include "scenes/kit/Surfaces.h"
#include "scenes/pitch/Framing.h"
#include "scenes/pitch/PitchOrder.h"
#include "scenes/pitch/ScoreLooks.h"
#include "scenes/pitch/TargetLooks.h"

namespace tc {

namespace {

constexpr float kBoardRadius = field::kRingRadii[2];
/// Just inside the goal, so that a ball that it stops has crossed the line.
constexpr float kBoardZ = 0.45F;
/// As far as the board's centre can go without the board leaving the goal.
constexpr float kBoardReach = field::kGoalWidth / 2 - kBoardRadius - 0.1F;
constexpr float kBoardLow = kBoardRadius + 0.04F;
constexpr float kBoardHigh = field::kGoalHeight - kBoardRadius - 0.04F;

/// A loop through these places, which slows down into each.
AnimationClip boardRoute(const char* name, float legSeconds, std::initializer_list<Vec2> stops) {
    std::vector<Curve3::Key> keys;
    for (const Vec2& stop : stops) {
        keys.push_back({legSeconds * static_cast<float>(keys.size()), {stop, 0}, Ease::InOutSine});
    }
    keys.push_back({keys.back().time + legSeconds, keys.front().value, Ease::InOutSine});
    return AnimationClip{name}.position(Curve3{keys}).looping();
}

DianaScript& addBoard(World& world, GoalDetermine& judge) {
    Object& root = world.create("Diana");
    Object& holder = root.addChild("Holder");
    holder.setActive(false);
    root.add<DianaActivator>().MyChild = holder;

    Object& board = holder.addChild("Plane", {0, 0, kBoardZ}).addChild("Board", {0, kBoardLow, 0});
    auto& script = board.add<DianaScript>();
    // To the sides, where the keeper does not hide it.
    for (const float across : {-1.0F, -0.85F, 0.85F, 1.0F}) {
        for (const float y : {kBoardLow, kBoardHigh}) script.Positions.emplace_back(across * kBoardReach, y, 0);
    }
    board.add<Animation>()
        .addClip(boardRoute("SweepRight", 3.2F, {{-kBoardReach, kBoardLow}, {kBoardReach, kBoardHigh}}))
        .addClip(boardRoute("SweepLeft", 3.2F, {{kBoardReach, kBoardLow}, {-kBoardReach, kBoardHigh}}))
        .addClip(boardRoute("Steps", 1.8F,
                            {{0, kBoardHigh}, {kBoardReach, kBoardLow}, {0, kBoardHigh}, {-kBoardReach, kBoardLow}}));

    Object& rings = addTargetBoardLook(board, kBoardRadius);
    const auto addRing = [&rings](const char* name, float radius) -> Object& {
        Object& zone = rings.addChild(name);
        zone.setLocalScale({2 * radius, 2 * radius, 2 * field::kNetDepth});
        return zone;
    };
    judge._dianaCenter = addRing("CentreZone", field::kRingRadii[0]);
    judge._dianaMiddle = addRing("MiddleZone", field::kRingRadii[1]);
    judge._dianaOutzone = addRing("OuterZone", field::kRingRadii[2]);

    // Two squares, one turned on the other, are round enough to stop a ball.
    for (const float turn : {0.0F, 45.0F}) {
        Object& face = board.addChild("Face", {0, 0, 0.05F});
        face.setLayer(field::kUnaimedLayer);
        face.setLocalEuler({0, 0, turn});
        face.tag = tags::kNet;
        face.add<BoxCollider>(Vec3{1.45F * kBoardRadius, 1.45F * kBoardRadius, 0.1F}).bounciness = 0;
    }
    return script;
}

/// `ahead` of the ball, at the height of a shot for the top of the goal, and up to `spread` to either side.
Object& addHoop(Object& parent, float ahead, float height, float spread) {
    Object& hoop = parent.addChild("Hoop", {0, -10, 0});
    const HoopLook look = addHoopLook(hoop, field::kHoopRadius);
    hoop.add<AudioSource>(assets::sound("Sound/hoop"));
    // The ball sets it off by its skin, so this lets through a ball whose centre is inside the ring.
    const float opening = 1.9F * (field::kHoopRadius - field::kBallRadius);
    hoop.add<BoxCollider>(Vec3{opening, opening, 0.05F}).isTrigger = true;
    hoop.setLayer(field::kUnaimedLayer);

    auto& script = hoop.add<circleScript>();
    script.setOrder(pitchOrder::kBeforeLevel);
    script.Multiplicator = look.sign;
    script.Spritess = look.signs;
    for (const float side : {-1.0F, -0.4F, 0.4F, 1.0F}) {
        script.Positions.push_back(framing::seenFromCamera({side * spread, height, ahead}));
    }
    return hoop;
}

CircleModeActivator& addHoops(World& world) {
    auto& hoops = world.create("Hoops").add<CircleModeActivator>();
    Object& parent = hoops.object();
    hoops.circles = {addHoop(parent, 4, 1.3F, 0.6F), addHoop(parent, 8, 2.15F, 1.15F), addHoop(parent, 13, 2.5F, 1.8F)};
    return hoops;
}

void fillScoreLabel(Object& label) {
    auto& canvas = label.add<WorldCanvas>();
    canvas.facesCamera = true;
    canvas.material.depthTest = false;
    label.setLocalScale(0.02F);
    label.add<RectTransform>(place::centre({}, {110, 110}));
    label.add<Image>(assets::texture("Kit/glow"));
    const kit::Caption points = kit::literal("+" + std::to_string(BoxScript::kPoints));
    label.add<ShowScore>().MyText = kit::title(label, "Points", points, place::fill(), 44).colored(kit::kGold);
}

struct BoxFeel {
    Vec3 size;
    float friction;
};

/// The blocks of the steel wall: a box of a metre, and rough.
constexpr BoxFeel kBlock{Vec3{1}, 1.2F};
/// Rough crates, and crates nearly as wide as the pyramid's step, lock together like the bricks of a wall: a hit
/// takes out one crate and the rest stands over the hole. Narrow and slippery ones tip and slide off the one that is
/// left when the other is hit, and one kick brings nearly all of them down. Between the two, a hit brings down the
/// crates above it and a few beside, and a good pyramid takes two or three kicks.
constexpr BoxFeel kCrate{{0.8F, 1, 0.8F}, 0.35F};

Template boxTemplate(BoxFeel feel) {
    return [feel, crate = makeCrateMaterial()](Object& box) {
        addBoxLook(box, crate, feel.size);
        auto& collider = box.add<BoxCollider>(feel.size);
        collider.bounciness = 0.1F;
        collider.friction = feel.friction;
        box.add<RigidBody>().mass = 0.6F;
        box.add<AudioSource>(assets::sound("Sound/crate"), 0.6F);
        box.add<BoxScript>().scoreLabel = fillScoreLabel;
    };
}

BoxInstantiator& addPyramid(Object& boxMode) {
    auto& pyramid = boxMode.addChild("Pyramid").add<BoxInstantiator>();
    pyramid.Boxes = 7;
    // Near enough to the goal's centre to be in view from every spot.
    pyramid.positions = {{0, 0, -14}, {-0.5F, 0, -12}, {0.5F, 0, -12}};
    pyramid.SteelMaterial = makeSteelMaterial();
    pyramid.prefab = boxTemplate(kCrate);
    return pyramid;
}

GoalSpotMode& addSteelWall(World& world) {
    Object& root = world.create("GoalSpot");
    // Flush with the frame's front, so that only a ball in a hole can reach the line.
    auto& wall = root.addChild("Blocks", {0, 0, 0.06F}).add<GoalSpotMode>();
    for (Ref<Object>& sign : wall.holeSigns) {
        sign = addAreaSign(root, "Hole", Rect::around({}, Vec2{0.84F}), 100);
        sign->setActive(false);
    }
    wall.Boxes = 9;
    wall.SteelMaterial = makeSteelMaterial();
    wall.prefab = [box = boxTemplate(kBlock)](Object& block) {
        box(block);
        // It would fall inside the goal, unseen, at the price of a draw call for each block.
        block.require<MeshRenderer>().castsShadow = false;
    };
    return wall;
}

} // namespace

PitchTargets addTargets(World& world, GoalDetermine& judge) {
    auto& boxMode = world.create("BoxMode").add<BoxMain>();
    return {addBoard(world, judge), addHoops(world), addPyramid(boxMode.object()), boxMode, addSteelWall(world)};
}

} // namespace tc
