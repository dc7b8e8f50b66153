/*
 * Assembles the goalkeeper, his clone and the wall from shared figures, colliders, animators and
 * game scripts. The keeper's parts are added in order: the body yields the bones that colliders
 * and brain attach to, and the brain yields the held ball that is returned. The wall makes one kit
 * and dresses each man in a copy with his own skin. Colliders ride on bones, so they follow the
 * animation.
 */
#include "scenes/figure/Defenders.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "game/shooting/Field.h"
#include "game/shooting/keeper/GoalKeeper.h"
#include "game/shooting/keeper/GoalKeeperClone.h"
#include "game/shooting/keeper/GoalKeeperHorizontalFly.h"
#include "game/shooting/keeper/GoalKeeperRootMotion.h"
#include "game/shooting/wall/BarreraScript.h"
#include "game/shooting/wall/Wall.h"
#include "scenes/figure/Bones.h"
#include "scenes/figure/KeeperClips.h"
#include "scenes/figure/KeeperControllers.h"
#include "scenes/figure/WallClips.h"

namespace tc {

namespace {

using namespace bone;

// An unturned figure faces +z, so half a turn about y makes him face -z.
const Vec3 kFacingTheKicker{0, 180, 0};

const OutfitDesign kKeeperOutfit{
    .shirt = {KitPattern::Shoulders, Color::hex(0xFF7A1A), Color::hex(0x1B2030), Color::hex(0x1B2030), 1},
    .shorts = Color::hex(0x1B2030),
    .socks = Color::hex(0xFF7A1A),
    .complexion = {Color::hex(0xE2AA80), Color::hex(0x4A2C17)}};

const OutfitDesign kWallOutfit{.shirt = {KitPattern::Plain, Color::hex(0xE5333F), kWhite, kWhite, 0},
                               .shorts = Color::hex(0xF2F4F8),
                               .socks = Color::hex(0xE5333F)};

struct WallMan {
    Complexion complexion;
    // A scale on the figure's 1.83 m: 0.96 gives about 1.76 m.
    float height;
    // Becomes the script's AnimSpeed. The values differ so that the men don't move in step.
    float pace;
};

// buildWall makes one man per entry. The size must match the list: an entry left out would have
// height 0 and scale its man to nothing.
constexpr std::array<WallMan, 6> kWallMen{{
    {{Color::hex(0xEDB891), Color::hex(0x2A1B12)}, 1, 1},
    {{Color::hex(0x8A5636), Color::hex(0x15100E)}, 1.01F, 1.06F},
    {{Color::hex(0xF3C6A2), Color::hex(0xC59A45)}, 0.98F, 0.95F},
    {{Color::hex(0xC98A5E), Color::hex(0x1D1512)}, 0.96F, 1.1F},
    {{Color::hex(0x6B4029), Color::hex(0x120E0C)}, 0.99F, 0.92F},
    {{Color::hex(0xE8B088), Color::hex(0x8A431C)}, 0.97F, 1.03F},
}};

/// A capsule that rides on a bone, between two points of the figure at rest.
void addLimbCollider(const Rig& rig, Index carrier, Vec3 from, Vec3 to, float radius, const char* tag) {
    // Moving the child back by the joint's rest place lets from and to be given in figure
    // coordinates. On the head, whose joint is at 1.625, a point at 1.66 ends up 0.035 above the
    // joint.
    Object& limb = rig.bone(carrier).addChild("Collider", -jointOf(carrier));
    limb.tag = tag;
    // A kick is aimed at the goal behind a man, not at the man.
    limb.setLayer(field::kUnaimedLayer);
    limb.add<CapsuleCollider>(from, to, radius);
}

void addKeeperColliders(const Rig& rig) {
    const auto add = [&](Index carrier, Vec3 from, Vec3 to, float radius) {
        addLimbCollider(rig, carrier, from, to, radius, tags::kGoalKeeper);
    };
    add(kSpine, {0, 0.95F, 0}, {0, 1.38F, 0}, 0.17F);
    add(kHead, {0, 1.66F, 0}, {0, 1.73F, 0}, 0.1F);
    // Left bones plus 0 stay left, and plus kSideStride, which is 8, become their right twins.
    for (const int side : {0, kSideStride}) {
        const auto on = [side](int left) { return static_cast<Index>(left + side); };
        for (const auto& [left, radius] :
             {std::pair{kLeftArm, 0.06F}, {kLeftForearm, 0.05F}, {kLeftThigh, 0.09F}, {kLeftShin, 0.065F}}) {
            // Relies on the enum's order: left + 1 is the next joint down the limb, so the capsule
            // runs from elbow to wrist, say. This would fail for the hand, where the next index is
            // the thigh.
            add(on(left), jointOf(on(left)), jointOf(on(left + 1)), radius);
        }
        const Vec3 wrist = jointOf(on(kLeftHand));
        const Vec3 toFingertips = normalized(wrist - jointOf(on(kLeftForearm)));
        // No joint lies beyond the wrist, so the capsule continues the forearm's line, from 5 to
        // 15 cm past it.
        add(on(kLeftHand), wrist + toFingertips * 0.05F, wrist + toFingertips * 0.15F, 0.07F);
    }
}

GoalKeeperClone& buildClone() {
    Object& object = world().create("GoalKeeperClone");
    object.setEuler(kFacingTheKicker);
    // Gets a rig and an animator but no MeshRenderer, which is why he can't be seen. The same
    // skeleton as the keeper's makes their hand bones comparable.
    const auto& rig = object.add<Rig>(footballerSkeleton());
    auto& clone = object.add<GoalKeeperClone>();
    clone.animator = object.add<Animator>(keeperControllers().clone.front());
    clone._pointLeft = rig.bone(kLeftHand);
    clone._pointRight = rig.bone(kRightHand);
    return clone;
}

GoalKeeper& addBrain(Object& object, const Footballer& body) {
    auto& brain = object.add<GoalKeeper>();
    brain.leftHand = body.leftHand;
    brain.rightHand = body.rightHand;
    brain.cradle = body.rig.bone(kChest).addChild("Cradle", {0, 0.04F, 0.29F});
    // Needs the cradle from the line before. buildKeeper dereferences heldBall, so it must be set
    // here.
    brain.heldBall = brain.cradle->addChild("HeldBall");
    brain.diveHitWeight = {{0.08F, 0}, {0.3F, 0.5F}, {0.55F, 0.5F}, {0.7F, 0}};
    brain.distanceWeight = {{1.5F, 1}, {6, 0}};
    brain._minHeight = kLowestCrossing;
    brain._maxHeight = kHighestCrossing;
    // Scales a whole save to 1, so it stays in step with the dive and block clips, which end at
    // kSaveSeconds.
    brain._predictFactor = 1 / keeper::kSaveSeconds;
    return brain;
}

void addLegs(Object& object) {
    auto& fly = object.add<GoalKeeperHorizontalFly>();
    fly._curve = Curve{{0.1F, 0}, {0.26F, 0.28F}, {0.44F, 0.72F}, {0.72F, 1}}.smoothed();
    fly._postSaveMoveDuration = 0.05F;
    object.add<GoalKeeperRootMotion>();
}

void addWallMan(Wall& wall, const Outfit& kit, int index) {
    // Throws if index is outside the list.
    const WallMan& looks = kWallMen.at(index);
    Object& man = wall.object().addChild("Man" + std::to_string(index + 1));
    man.setLocalScale(looks.height);

    Outfit outfit = kit;
    // The copied outfit still points to the kit's materials. Giving this man his own skin material
    // keeps the texture set next from changing every man's face.
    outfit.skin = makeMaterial(*kit.skin);
    outfit.skin->texture = paintSkin(looks.complexion, SeenFrom::Far);
    const Footballer body = addFootballer(man, outfit, FigureBuild::Light);
    addLimbCollider(body.rig, kHips, {0, 0.24F, 0}, {0, 1.32F, 0}, 0.22F, tags::kWall);
    addLimbCollider(body.rig, kHead, {0, 1.58F, 0}, {0, 1.73F, 0}, 0.1F, tags::kWall);

    man.add<Animator>(wallController());
    auto& script = man.add<BarreraScript>();
    // Counts from 1 up to kWallVariants and then starts again, so neighbours differ if there is
    // more than one variant.
    script.IdleAnim = 1 + index % kWallVariants;
    script.AnimSpeed = looks.pace;
    // Both lists grow together, so one index means the same man in each.
    wall._bodiesEditor.emplace_back(man);
    wall._renderers.emplace_back(body.renderer);
}

} // namespace

Keeper buildKeeper() {
    Object& object = world().create("GoalKeeper");
    object.tag = tags::kPlayer;
    object.setEuler(kFacingTheKicker);
    const Outfit outfit = makeOutfit(kKeeperOutfit, SeenFrom::Far);
    const Footballer body = addFootballer(object, outfit, FigureBuild::Keeper);
    // The body gathers the contacts of all his colliders.
    object.add<RigidBody>().isKinematic = true;
    addKeeperColliders(body.rig);

    auto& levels = object.add<GoalKeeperLevel>();
    levels._animatorControllers = keeperControllers().keeper;
    levels._animatorControllerClones = keeperControllers().clone;
    // Takes the first controller from the list filled above, which must be set and not empty by
    // now.
    levels._animator = object.add<Animator>(levels._animatorControllers.front());
    levels._animatorClone = buildClone().animator;

    GoalKeeper& brain = addBrain(object, body);
    addLegs(object);
    return {object, brain, *brain.heldBall, outfit};
}

Wall& buildWall(Object& leftPost, Object& rightPost) {
    auto& wall = world().create("Barrera").add<Wall>();
    wall._poleLeft = leftPost;
    wall._poleRight = rightPost;
    const Outfit kit = makeOutfit(kWallOutfit, SeenFrom::Far);
    // Men are added in list order, which names them Man1 to Man6.
    for (int i = 0; i < std::ssize(kWallMen); ++i) addWallMan(wall, kit, i);
    return wall;
}

} // namespace tc
