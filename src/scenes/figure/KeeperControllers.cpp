/*
 * Turns the rows of the keepers table into two state machines per level: the keeper's, and his
 * clone's, which holds a single save stance. A row becomes a `Skill`, whose numbers shape the
 * clips and also shift the blend thresholds. Both machines get their dives from the same helper,
 * so equal "direction", "distance" and "height" values pick matching saves. The `Recorder` handed
 * to that helper decides whether a dive is taken as a whole clip or as one stance.
 */
#include "scenes/figure/KeeperControllers.h"

#include "engine/assets/Table.h"
#include "game/shooting/keeper/GoalKeeperLevel.h"
#include "scenes/figure/KeeperClips.h"

namespace tc {

namespace {

using keeper::Height;

// One row of the table. With speed 2 and timing 0.5 the ball arrives 0.22 s into the clip, which
// is 0.11 s after take-off. Speed is a divisor here, so it must stay above zero.
struct Skill {
    float speed;
    float timing;
    float spring;
    float judgement;

    /// Seconds into a save's clip at which the ball gets there.
    float meetingTime() const { return keeper::kStretchSeconds * timing; }
    /// Real seconds from take-off to then.
    float warning() const { return meetingTime() / speed; }
};

/// Makes a motion of a movement, to his right or mirrored.
using Recorder = std::function<MotionPtr(const KeyPoses&, bool mirrored)>;

MotionPtr wholeClip(const KeyPoses& keys, bool mirrored) { return mirrored ? keys.mirroredClip() : keys.clip(); }

/// The crossing point lies on the ball's straight line of flight, so it is too high by as much as the ball has
/// still to drop. A good keeper allows for that.
MotionPtr byHeight(const Skill& skill, const std::function<MotionPtr(Height)>& motionFor) {
    constexpr float kHalfGravity = 4.905F;
    // With speed, timing and judgement all 1 the warning is 0.44 s and the drop about 0.95 m. The
    // low save's threshold then moves from 0.35 m to 1.3 m, or from 0.02 to 0.37 on the
    // parameter's scale.
    const float drop = kHalfGravity * skill.warning() * skill.warning() * skill.judgement;
    const auto threshold = [drop](float metres) {
        return inverseLerp(kLowestCrossing, kHighestCrossing, metres + drop);
    };
    return blendTree("height", {{threshold(0.35F), motionFor(Height::Low)},
                                {threshold(1.15F), motionFor(Height::Middle)},
                                {threshold(2), motionFor(Height::High)}});
}

// He faces the kicker, so "direction" 0, towards -x, is to his right.

MotionPtr dives(const Skill& skill, const Recorder& record) {
    const auto toOneSide = [&](bool mirrored) {
        const auto ofLength = [&](float length) {
            return byHeight(
                skill, [&](Height height) { return record(keeper::dive(height, length, skill.spring), mirrored); });
        };
        return blendTree("distance", {{0.15F, ofLength(0)}, {0.7F, ofLength(1)}});
    };
    return blendTree("direction", {{0, toOneSide(false)}, {1, toOneSide(true)}});
}

MotionPtr blocks(const Skill& skill) {
    const auto towards = [&](float aside) {
        return byHeight(skill, [&](Height height) {
            // The size of the offset goes into the pose and its sign into the mirroring, because
            // `block` only leans to his right.
            return wholeClip(keeper::block(height, std::abs(aside), skill.spring), aside < 0);
        });
    };
    return blendTree("direction", {{0, towards(0.32F)}, {0.5F, towards(0)}, {1, towards(-0.32F)}});
}

std::vector<AnimatorTransition> transitions() {
    const auto moving = [](float way) {
        // An exact match, so "move" has to be precisely -1 or 1 to set him off.
        return [way](const AnimatorParameters& parameters) { return parameters["move"] == way; };
    };
    const auto hasBall = [](const AnimatorParameters& parameters) { return parameters["hasBall"] != 0; };
    // No transition leads into either save, so they have to be started by name from elsewhere. A
    // dive ends on the ground and goes through "get up", while a block leads straight to "idle" or
    // "catch".
    std::vector<AnimatorTransition> ways{
        {.from = "save", .to = "get up", .after = 1, .fadeSeconds = 0.05F},
        {.from = "get up", .to = "idle", .after = 1},
        {.from = "save center", .to = "catch", .when = hasBall, .after = 0.75F, .fadeSeconds = 0.3F},
        {.from = "save center", .to = "idle", .after = 1},
        {.from = "idle", .to = "catch", .when = hasBall},
        {.from = "catch", .to = "idle", .when = std::not_fn(hasBall)},
    };
    for (const auto& [state, way] : {std::pair{"move left", -1.0F}, {"move right", 1.0F}}) {
        ways.push_back({.from = "idle", .to = state, .when = moving(way), .fadeSeconds = 0.08F});
        ways.push_back({.from = state, .to = "idle", .when = std::not_fn(moving(way)), .fadeSeconds = 0.1F});
    }
    return ways;
}

AnimatorControllerPtr cloneController(const Skill& skill) {
    const auto atMeeting = [&](const KeyPoses& keys, bool mirrored) {
        // Worked out once and held for the real seconds until the ball arrives. Speed is already
        // in `warning()`, so the clone's state sets none.
        const Stance stance = keys.stanceAt(skill.meetingTime());
        return poseClip(skill.warning(),
                        [held = mirrored ? stance.mirrored() : stance](float /*seconds*/) { return held.toPose(); });
    };
    return std::make_shared<AnimatorController>(AnimatorController{{{"save", dives(skill, atMeeting)}}, {}});
}

KeeperControllers makeControllers() {
    const Table table = Table::load("keepers");
    table.expectRows(GoalKeeperLevel::kLevelCount);
    const KeyPoses step = keeper::sideStep();
    const KeyPoses getUp = keeper::getUp();
    const AnimatorController shared{
        .states = {{"idle", keeper::idle().clip(), true},
                   {"move left", step.clip(), true},
                   {"move right", step.mirroredClip(), true},
                   {.name = "get up",
                    .motion = blendTree("direction", {{0, getUp.clip()}, {1, getUp.mirroredClip()}}),
                    .cues = {{1, "onAnimEnd_Idle"}}},
                   {"catch", keeper::hold().clip()}},
        .transitions = transitions()};

    KeeperControllers controllers;
    for (const Table::Row& row : table) {
        const Skill skill{row.number("speed", 0.5F, 2), row.number("timing", 0.2F, 1), row.number("spring", 0, 1),
                          row.number("judgement", 0, 1)};
        AnimatorController plan = shared;
        // The shared transitions find the saves by these names, so both must change together.
        plan.states.push_back({.name = "save", .motion = dives(skill, wholeClip), .speed = skill.speed});
        plan.states.push_back({.name = "save center", .motion = blocks(skill), .speed = skill.speed});
        // Pushed in the table's order, so a row's place is its index in both lists.
        controllers.keeper.push_back(std::make_shared<AnimatorController>(std::move(plan)));
        controllers.clone.push_back(cloneController(skill));
    }
    return controllers;
}

} // namespace

const KeeperControllers& keeperControllers() {
    // Built on the first call and kept until the program ends.
    static const KeeperControllers controllers = makeControllers();
    return controllers;
}

} // namespace tc
