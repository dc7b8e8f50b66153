/*
 * Builds the goal that the game plays against: poles, netting, the zone that detects a goal, the
 * scoring areas and the judge that refers to them. The judge is created first, and the helpers
 * fill in its fields as they go. Solid parts, signs and highlights hang under the frame, while
 * reference points and scoring zones hang under a separate markers object, so that the one can be
 * hidden and the other moved. The visible goal is added under the frame as well.
 */
#include "scenes/pitch/PitchGoal.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "game/shooting/Field.h"
#include "game/shooting/judge/AreaSigns.h"
#include "game/shooting/judge/FadeOut.h"
#include "game/shooting/judge/GoalDetection.h"
#include "game/shooting/judge/GoalDetermine.h"
#include "game/shooting/judge/Pole.h"
#include "game/shooting/judge/RedFrenador.h"
#include "scenes/pitch/PitchOrder.h"
#include "scenes/pitch/ScoreLooks.h"

namespace tc {

namespace {

using namespace field;

/// How far the netting gives before it stops the ball, and how thick its colliders are.
constexpr float kNetGive = 0.1F;
constexpr float kNetThickness = 0.04F;
// Equals `kBack` in `GoalLook.cpp`, where the back of the net is drawn; keep the two in step.
constexpr float kNetBack = kNetDepth + kNetGive;

BoxCollider& addBlock(Object& parent, const char* name, const Bounds& room, const char* tag = tags::kNet) {
    Object& block = parent.addChild(name, room.centre());
    block.tag = tag;
    auto& collider = block.add<BoxCollider>(room.size());
    collider.bounciness = 0;
    return collider;
}

// The object stands at `from`, so its capsule runs from the local origin to `to - from`; for the
// crossbar that is {2 * kPostX, 0, 0}. Glow and label hang on the frame instead, and so take their
// positions in the frame's coordinates.
Object& addPole(Object& frame, const char* name, Area part, Vec3 from, Vec3 to, Vec3 labelAt) {
    Object& object = frame.addChild(name, from);
    object.tag = tags::kObstacle;
    object.add<CapsuleCollider>(Vec3{}, to - from, kPostRadius).bounciness = 0.55F;
    auto& pole = object.add<Pole>(part);
    pole.myGlow = addPostGlow(frame, from, to);
    pole.txt = addPostLabel(frame, labelAt, part == Area::Top ? 100 : 50);
    return object;
}

void addPoles(Object& frame, GoalDetermine& judge) {
    constexpr float kLabelX = kPostX - 0.65F;
    const Vec3 topLeft{-kPostX, kBarY, 0};
    const Vec3 topRight{kPostX, kBarY, 0};
    // The judge keeps both posts, and `buildPitch` later passes them to `buildWall`; the crossbar
    // is not stored.
    judge._poleLeft = addPole(frame, "PoleLeft", Area::Left, {-kPostX, 0, 0}, topLeft, {-kLabelX, kBarY / 2, 0});
    judge._poleRight = addPole(frame, "PoleRight", Area::Right, {kPostX, 0, 0}, topRight, {kLabelX, kBarY / 2, 0});
    addPole(frame, "Crossbar", Area::Top, topLeft, topRight, {0, kBarY + 0.55F, 0});
}

/// One side of the net: a sheet that stops the ball from either side, and on its inside the trigger that brakes it.
void addNetSide(Object& net, const char* name, RedFrenador::NET_POS side, const Bounds& sheet, Vec3 inwards) {
    addBlock(net, name, sheet);

    // A ball that the sheet has stopped lies against it; one that has only just crossed the line is not yet braked.
    Bounds lining{sheet.min + inwards * kNetThickness, sheet.max + inwards * kNetThickness};
    // `inwards` must be a unit vector along one axis; `along` is then 1 on the other two. For the
    // back, {0, 0, -1} gives {1, 1, 0}: the lining loses 0.2 at the left, right and top, nothing
    // at the ground, and keeps its full thickness. For the top and sides, 0.4 is also taken off
    // the end near the goal line.
    const Vec3 along = 1.0F - glm::abs(inwards);
    lining = {lining.min + along * Vec3{0.2F, 0, 0.4F}, lining.max - along * 0.2F};
    BoxCollider& trigger = addBlock(net, "Brake", lining, "");
    trigger.isTrigger = true;

    // The backing lies flush against the outside of the sheet, as the lining does on the inside.
    // It is solid from the start, and the brake on this side is handed it as its ghost collider.
    const Vec3 backing = inwards * -kNetThickness;
    Object& ghost = addBlock(net, "Backing", {sheet.min + backing, sheet.max + backing}).object();
    trigger.object().add<RedFrenador>(side).ghostColliders = {ghost};
}

void addNet(Object& frame) {
    using enum RedFrenador::NET_POS;
    Object& net = frame.addChild("NetColliders");
    net.setLayer(kUnaimedLayer);
    // The sheets begin behind the frame, which takes every ball that arrives on its edge.
    const Vec3 near{kPostX, kBarY, kPostRadius};
    // The thickness is added on all three axes, so the sheets overlap at their outer edges and
    // leave no gap for a ball in the corners.
    const Vec3 far = Vec3{kPostX, kBarY, kNetBack} + kNetThickness;
    addNetSide(net, "Top", TOP, {{-far.x, near.y, near.z}, far}, -kUp);
    addNetSide(net, "Back", BACK, {{-far.x, 0, kNetBack}, far}, -kForward);
    addNetSide(net, "Left", LEFT, {{-far.x, 0, near.z}, {-near.x, far.y, far.z}}, kRight);
    addNetSide(net, "Right", RIGHT, {{near.x, 0, near.z}, far}, -kRight);
}

GoalDetection& addDetection(Object& frame) {
    Object& holder = frame.addChild("Detection");
    holder.setLayer(kUnaimedLayer);
    // Drawn in from the posts, bar and back, and begun 0.5 behind the line, so that a ball on the
    // frame or just at the line does not touch it.
    const Bounds inside{{-kPostX + 0.2F, 0, 0.5F}, {kPostX - 0.2F, kBarY - 0.2F, kNetDepth - 0.2F}};
    BoxCollider& trigger = addBlock(holder, "GoalZone", inside, tags::kGoalZone);
    trigger.isTrigger = true;
    Object& mouth = addBlock(holder, "Mouth", {{-kPostX, 0, -0.1F}, {kPostX, kBarY, 0}}).object();
    // An active mouth would be a solid wall across the whole goal, so it starts switched off; the
    // detection holds it in `netWalls`.
    mouth.setActive(false);
    auto& detection = trigger.object().add<GoalDetection>();
    detection.netWalls = {mouth};
    return detection;
}

void addMarkers(Object& markers, GoalDetermine& judge) {
    judge._pointLeft = markers.addChild("PointLeft", {-kPostX, 0, 0});
    judge._pointRight = markers.addChild("PointRight", {kPostX, 0, 0});
    judge._pointUp = markers.addChild("PointUp", {0, kGoalHeight, 0});
    // Left at the origin of the markers, the middle of the goal line on the ground.
    judge._pointDown = markers.addChild("PointDown");
    judge._pointBack = markers.addChild("PointBack", {0, 0, kNetBack});
    judge._pointLeft->add<AudioSource>(assets::sound("Sound/post_ring"), 0.7F);
    judge._pointDown->add<AudioSource>(assets::sound("Sound/ball_out"), 1.0F);
}

void addAreas(Object& frame, Object& markers, GoalDetermine& judge) {
    auto& signs = frame.add<AreaSigns>();
    signs.holder = frame.addChild("AreaSigns");
    // `zone` and `effect` are references to the judge's own fields, so the assignments below fill
    // the judge directly. The zone is scaled to its size and centred at half the depth, so it
    // reaches from z = 0 to `kNetBack`.
    const auto add = [&](const char* name, Area area, const Rect& mouth, Ref<Object>& zone, Ref<Object>& effect) {
        // As deep as the net, so that the judge finds the ball in it however long the frame was.
        zone = markers.addChild(name, {mouth.centre(), kNetBack / 2});
        zone->setLocalScale({mouth.size(), kNetBack});
        addAreaSign(*signs.holder, name, mouth, GoalDetermine::basePoints(area));
        effect = addAreaHighlight(frame, name, mouth, GoalDetermine::basePoints(area));
        effect->add<FadeOut>();
    };
    // In a goal 7 wide with side areas of 1, `kOuter` is 3.5 and `kInner` 2.5. The five areas then
    // share edges without overlapping, and the middle below `kHigh` belongs to none of them.
    constexpr float kOuter = kGoalWidth / 2;
    constexpr float kInner = kOuter - kSideAreaWidth;
    constexpr float kHigh = kGoalHeight - kTopAreaHeight;
    add("Top", Area::Top, {{-kInner, kHigh}, {kInner, kGoalHeight}}, judge._areaTop, judge._effectTop);
    add("Left", Area::Left, {{-kOuter, 0}, {-kInner, kHigh}}, judge._areaLeft, judge._effectLeft);
    add("Right", Area::Right, {{kInner, 0}, {kOuter, kHigh}}, judge._areaRight, judge._effectRight);
    add("CornerLeft", Area::CornerLeft, {{-kOuter, kHigh}, {-kInner, kGoalHeight}}, judge._areaCornerLeft,
        judge._effectCornerLeft);
    add("CornerRight", Area::CornerRight, {{kInner, kHigh}, {kOuter, kGoalHeight}}, judge._areaCornerRight,
        judge._effectCornerRight);
}

void addRewards(GoalDetermine& judge) {
    Object& holder = judge.object();
    const PointsPopup popUp = addPointsPopup(holder, guarded(judge, [&judge] { judge.complete1(); }),
                                             guarded(judge, [&judge] { judge.animationFinished(); }));
    judge._prefabGoalSuccess = popUp.root;
    judge.pointsText = popUp.text;
    // Clears whatever text the popup was built with, so that no points show before the first
    // score.
    popUp.text.text.clear();
    judge._centerBlue = popUp.blue;
    judge._centerYellow = popUp.yellow;
    judge._centerRed = popUp.red;
    judge._centerDarkBlue = popUp.darkBlue;

    judge.GoalSound = holder.add<AudioSource>(assets::sound("Sound/whistle"), 0.3F);
    // Has no clip of its own yet; the three clips for the points are stored beside it in the
    // judge.
    judge.PointsSound = holder.add<AudioSource>();
    judge.Points25 = assets::sound("Sound/points25");
    judge.Points50 = assets::sound("Sound/points50");
    judge.Points100 = assets::sound("Sound/points100");
}

} // namespace

PitchGoal addGoal(World& world) {
    auto& judge = world.create("GoalDetermine").add<GoalDetermine>();
    judge.setOrder(pitchOrder::kJudge);
    Object& frame = world.create("Goal");
    Object& markers = world.create("GoalMarkers");
    addPoles(frame, judge);
    addNet(frame);
    addMarkers(markers, judge);
    addAreas(frame, markers, judge);
    addRewards(judge);
    // The list is evaluated from left to right, so the look is added to the frame before the
    // detection.
    return {frame, markers, addGoalLook(frame), judge, addDetection(frame)};
}

} // namespace tc
