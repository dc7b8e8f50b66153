/*
 * Poses the goalkeeper's clips as timed key poses: waiting, stepping aside, diving, blocking,
 * getting up and holding the ball. Sideways movement is made towards his right, +x. The clips are
 * joined by shared stances: idle, sideStep and block start and end in kSet, dive goes from kSet to
 * kLying, and getUp leads from kLying back to kSet. Changing either stance therefore changes
 * several clips at once, but keeps their ends matching.
 */
#include "scenes/figure/KeeperClips.h"

namespace tc::keeper {

namespace {

// The right foot's place; negated, it serves the left.
const Vec3 kSetFoot{0.27F, 0, 0};
const HandPlace kGlovesOut{{0.2F, -0.3F, 0.27F}, {5, 25, 20}};

/// Crouched on the balls of his feet.
const Stance kSet{.hips{0, 0.85F, -0.08F},
                  .pelvis{18, 0, 0},
                  .chest{8, 0, 0},
                  .head{-2, 0, 0},
                  .leftFoot{-kSetFoot, {8, -14, 0}},
                  .rightFoot{kSetFoot, {8, 14, 0}},
                  .leftHand = kGlovesOut,
                  .rightHand = kGlovesOut};

/// On his right side.
const Stance kLying{.hips{0.62F, 0.2F, 0.05F},
                    .pelvis{6, 0, -84},
                    .chest{14, 0, 12},
                    .head{0, 0, -52},
                    .leftFoot{{-0.1F, 0.16F, 0.22F}, {40, 0, -70}},
                    .rightFoot{{-0.26F, 0.06F, 0}, {40, 0, -80}},
                    .leftHand{{-0.16F, 0.2F, 0.36F}, {15, 40, 0}},
                    .rightHand{{0, 0.36F, 0.33F}, {0, 20, 0}}};

/// The body at full stretch: its hips' place and its lean from upright.
struct Flight {
    // In metres, measured from the keeper's object.
    Vec3 hips;
    // In degrees, towards his right; 90 is level with the ground.
    float lean;
};

// Length and spring run from 0 to 1. Halfway on both, a middle dive has its hips at 0.175 across
// and 0.71 up, leaning 67 degrees. A low dive ignores spring.
Flight flightOf(Height height, float length, float spring) {
    switch (height) {
    case Height::Low: return {{lerp(0.05F, 0.35F, length), 0.3F, 0.05F}, 86};
    case Height::Middle: return {{lerp(0.05F, 0.3F, length), lerp(0.56F, 0.86F, spring), 0.05F}, lerp(62, 72, length)};
    default:
        // A long reach costs height, and a weak spring tips him further over. Full length with no
        // spring gives hips at 0.74 and a lean of 64; full spring with no length gives 1.36 and
        // 30.
        return {{0.1F, lerp(0.86F, 1.36F, spring) - 0.12F * length, 0.05F}, lerp(30, 50, length) + 14 * (1 - spring)};
    }
}

/// Arms over his head, with the legs trailing `bend` metres short of straight.
Stance stretched(Flight flight, float bend) {
    const Quat lean = angleAxis(-flight.lean, kForward);
    const auto foot = [&](Vec3 fromHips) {
        // Foot places are given for an upright body and turned with the lean, so at 90 degrees the
        // legs trail to his left at hip height.
        Vec3 at = flight.hips + lean * fromHips;
        // Keeps the feet out of the grass. On landing, with hips at 0.19, lean 88 and bend 0.06,
        // the right foot would come to about 0.016 and is lifted to 0.04.
        at.y = std::max(at.y, 0.04F);
        return FootPlace{at, {55, 0, -flight.lean}};
    };
    return {.hips = flight.hips,
            .pelvis{2, 0, -flight.lean},
            .chest{0, 0, -6},
            .head{-6, 10, -flight.lean * 0.75F},
            .leftFoot = foot({-0.24F, bend * 2 - 0.86F, -0.16F}),
            .rightFoot = foot({0.14F, bend - 1.03F, -0.08F}),
            .leftHand{{-0.1F, 0.51F, 0.14F}, {0, 50, 0}},
            .rightHand{{-0.03F, 0.53F, 0.12F}, {0, 50, 0}}};
}

} // namespace

KeyPoses idle() {
    KeyPoses keys{kSet};
    for (const float side : {1.0F, -1.0F}) {
        // Read before this round adds its keys, which lengthen the clip. The rounds begin at 0 and
        // 0.8, so it lasts 1.6 seconds.
        const float begin = keys.length();
        keys.at(begin + 0.4F).hips({0.05F * side, 0.89F, -0.06F}).chest({5, 0, 3 * side}).feet(kSetFoot, {22, 14, 0});
        keys.hands({0.28F, -0.26F, 0.24F}, {5, 35, 25});
        // Each sway returns to the set stance, so the second starts cleanly and the clip can
        // repeat without a jump.
        keys.at(begin + 0.8F).stance(kSet);
    }
    return keys;
}

KeyPoses sideStep() {
    KeyPoses keys{kSet};
    // The hips barely move across, so the clip holds the step but not the travel. The foot on the
    // ground slides against the direction of the step, first the left and then the right, as it
    // must while the keeper's object moves to the right.
    keys.at(0.09F).hips({0.03F, 0.88F, -0.07F}).pelvis({16, 0, -5});
    keys.rightFoot({0.36F, 0.08F, 0}, {18, 18, 0}).leftFoot({-0.35F, 0, 0}, {24, -14, 0});
    keys.at(0.17F)
        .hips({0.03F, 0.87F, -0.07F})
        .rightFoot({0.4F, 0, 0}, {8, 16, 0})
        .leftFoot({-0.26F, 0.07F, 0}, {26, -12, 0});
    keys.at(0.25F).hips({0.02F, 0.9F, -0.06F}).leftFoot({-0.17F, 0.04F, 0}, {16, -12, 0});
    keys.at(0.34F).stance(kSet);
    return keys;
}

KeyPoses dive(Height height, float length, float spring) {
    const Flight flight = flightOf(height, length, spring);
    const bool low = height == Height::Low;
    KeyPoses keys{kSet};
    // He loads the near leg, and drives off it.
    keys.at(0.12F).hips({0.12F, low ? 0.64F : 0.7F, -0.06F}).pelvis({24, 0, -16}).chest({10, 0, -6}).head({-4, 8, -8});
    keys.rightFoot({0.36F, 0, 0.04F}, {6, 30, 0})
        .leftFoot(-kSetFoot, {30, -10, -10})
        .hands({0.12F, -0.3F, 0.26F}, {10, 25, 10});
    // About three fifths of the way to full stretch. A flight at height 1.36 passes 1.12 here, and
    // a low one at 0.3 passes 0.46.
    keys.at(0.26F).hips({flight.hips.x * 0.6F + 0.08F, lerp(0.72F, flight.hips.y, 0.62F), 0});
    keys.pelvis({10, 0, -flight.lean * 0.66F}).chest({4, 0, -10});
    keys.rightFoot({-0.1F, 0, 0.02F}, {45, 20, -30}).leftFoot({-0.5F, low ? 0.1F : 0.3F, 0.05F}, {45, 0, -40});
    keys.leftHand({-0.1F, 0.2F, 0.36F}, {10, 40, 0}).rightHand({0.16F, 0.3F, 0.3F}, {0, 40, 0});
    // Must stay between the keys at 0.26 and 0.56 for the times to keep rising.
    keys.at(kStretchSeconds).stance(stretched(flight, 0));
    // Higher dives need a falling pose between stretch and landing. At full length and spring, a
    // high one sinks from 1.24 to 1.04 while its lean goes from 50 to 70. A low dive is on the
    // grass by 0.6 and skips this.
    if (!low)
        keys.at(0.56F).stance(
            stretched({{flight.hips.x + 0.16F, flight.hips.y * 0.84F, 0.05F}, lerp(flight.lean, 90, 0.5F)}, 0.04F));

    // Shoulder and hip hit the grass, and the legs swing up before they follow.
    keys.at(low ? 0.6F : 0.74F).stance(stretched({{0.54F, 0.19F, 0.05F}, 88}, 0.06F)).chest({6, 0, 6});
    keys.at(low ? 0.74F : 0.85F).hips({0.6F, 0.24F, 0.05F}).pelvis({4, 0, -96}).chest({10, 0, 20});
    keys.leftFoot({-0.12F, 0.62F, 0.06F}, {50, 0, -100}).rightFoot({-0.3F, 0.26F, 0}, {50, 0, -95});
    keys.at(kSaveSeconds).stance(kLying);
    return keys;
}

KeyPoses block(Height height, float aside, float spring) {
    // Leans towards the ball: 0.4 to the right gives -18 degrees.
    const float lean = -aside * 45;
    const Vec3 across{aside, 0, 0};
    KeyPoses keys{kSet};
    // The hips start across while both feet stay planted.
    keys.at(0.16F).hips({aside * 0.3F, 0.74F, -0.1F}).pelvis({24, 0, lean * 0.5F}).plantedLeft().plantedRight();

    // The low and middle cases change parts of this shifted set stance; the high one replaces it
    // whole.
    Stance meeting = kSet.moved(across);
    if (height == Height::Low) {
        // One knee drops to close the gap, and he scoops.
        meeting.hips.y = 0.48F;
        meeting.pelvis = {30, 14, lean};
        meeting.chest = {22, -10, 0};
        meeting.head = {22, 0, 0};
        meeting.leftFoot = {across + Vec3{-0.42F, 0, -0.34F}, {62, 30, 0}};
        meeting.leftHand = meeting.rightHand = {{-0.08F, -0.3F, 0.44F}, {0, -50, 0}};
    } else if (height == Height::Middle) {
        meeting.hips.y = 0.88F;
        meeting.pelvis = {10, 0, lean};
        meeting.leftHand = meeting.rightHand = {{-0.04F, -0.06F, 0.42F}, {10, 50, 40}};
    } else {
        // Lifts hips and feet together, so the legs keep their shape. At spring 0.5 the leap is
        // 0.175, which puts the hips at 1.175, the right foot at 0.175 and the left at 0.435.
        const float leap = lerp(0.05F, 0.3F, spring);
        meeting = {.hips = across + Vec3{0, 1 + leap, 0},
                   .pelvis{0, 0, lean},
                   .chest{-4, 0, lean * 0.4F},
                   .head{-22, 0, lean},
                   .leftFoot{across * 0.3F + Vec3{-0.13F, leap + 0.26F, 0.08F}, {45, 0, 0}},
                   .rightFoot{across * 0.3F + Vec3{0.12F, leap, -0.08F}, {50, 0, 0}},
                   .leftHand{{-0.05F, 0.5F, 0.2F}, {0, 60, 20}},
                   .rightHand{{-0.05F, 0.5F, 0.2F}, {0, 60, 20}}};
    }
    // The same pose on two keys holds him still for 0.12 seconds round the moment of contact, so a
    // slightly early or late ball still meets it.
    keys.at(kStretchSeconds - 0.06F).stance(meeting).at(kStretchSeconds + 0.06F).stance(meeting);
    // He gives with the ball.
    keys.at(0.74F)
        .stance(kSet.moved(across * 0.7F))
        .hips({aside * 0.7F, 0.7F, -0.14F})
        .chest({20, 0, 0})
        .head({16, 0, 0});
    // Ends standing in his old place, so a block, unlike a dive, needs no getting up.
    keys.at(kSaveSeconds).stance(kSet);
    return keys;
}

KeyPoses getUp() {
    KeyPoses keys{kLying};
    // Repeating the first pose keeps him lying for 0.15 seconds before he stirs.
    keys.at(0.15F).stance(kLying);
    // Up on one arm, knees under him, on to his feet, and two steps back to his place.
    keys.at(0.42F).hips({0.6F, 0.24F, 0.02F}).pelvis({18, 0, -52}).chest({14, 0, 14}).head({12, 0, -14});
    keys.leftFoot({0.18F, 0, 0.3F}, {0, -14, -10}).rightFoot({0.08F, 0.03F, -0.14F}, {60, 0, -60});
    keys.rightHand({0.36F, -0.3F, 0.2F}, {0, 60, 50}).leftHand({-0.04F, -0.28F, 0.34F});
    // Both feet are on the ground, and the hips have started back from 0.62 towards 0. The clip
    // itself carries him home.
    keys.at(0.7F).hips({0.48F, 0.52F, -0.04F}).pelvis({32, 0, -12}).chest({16, 0, 0}).head({18, 0, 0});
    keys.leftFoot({0.18F, 0, 0.3F}, {0, -14, 0}).rightFoot({0.56F, 0, -0.36F}, {62, 8, 0}).hands({0.08F, -0.36F, 0.3F});
    keys.at(1)
        .hips({0.3F, 0.86F, 0.06F})
        .pelvis({14, 0, 0})
        .plantedLeft()
        .rightFoot({0.5F, 0.07F, -0.06F}, {24, 12, 0});
    // The feet take turns: the right lands here as the left lifts, the left is home at 1.28, and
    // the right makes its last short step at 1.38.
    keys.at(1.12F).rightFoot({0.42F, 0, 0}, {0, 14, 0}).leftFoot({0, 0.08F, 0.14F}, {16, -14, 0});
    keys.at(1.28F).leftFoot(-kSetFoot, {8, -14, 0}).plantedRight();
    keys.at(1.38F).rightFoot({0.34F, 0.05F, 0}, {16, 14, 0});
    keys.at(1.5F).stance(kSet);
    return keys;
}

KeyPoses hold() {
    const Stance upright{.hips{0, 0.94F, -0.03F},
                         .pelvis{6, 0, 0},
                         .chest{10, 0, 0},
                         .head{16, 0, 0},
                         .leftFoot{-kSetFoot, {0, -14, 0}},
                         .rightFoot{kSetFoot, {0, 14, 0}},
                         .leftHand = kGlovesOut,
                         .rightHand = kGlovesOut};
    KeyPoses keys{upright};
    // He starts bowed over the ball, then straightens and looks up. The clip ends in a different
    // pose from its first, so repeating it would jump.
    keys.at(0.6F).chest({0, 0, 0}).head({-4, 0, 0});
    return keys;
}

} // namespace tc::keeper
