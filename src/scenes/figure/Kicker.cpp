/*
 * Writes the kicker's clips as key poses and joins them into one state machine. The clips fit
 * together because they share stances: idling and the run-up end in `kReady`, the strike goes on
 * from the last stance of the wind-up, and both shots end in `kWatching`, where the watching loop
 * begins. The bools "WindUp" and "Shoot" and the trigger "ForceRun" steer him between them. Places
 * are in his own frame, so the shots carry him forward within the clip and a return to "idle" puts
 * him back on his mark.
 */
#include "scenes/figure/Kicker.h"

#include "engine/animation/Animator.h"
#include "scenes/figure/KeyPoses.h"

namespace tc {

namespace {

/// Side on to the ball with his weight forward, a stride away from it.
const Stance kReady{.hips{0, 0.945F, 0},
                    .pelvis{4, 20, 2},
                    .chest{8, -6, -4},
                    .head{9, 12, 0},
                    .leftFoot{{-0.12F, 0, 0.22F}, {0, 6, 0}},
                    .rightFoot{{0.15F, 0, -0.17F}, {16, 34, 0}},
                    .leftHand{{0.13F, -0.49F, 0.07F}, {8, 15, 0}},
                    .rightHand{{0.14F, -0.49F, 0.02F}, {8, 15, 0}}};

/// Beyond the ball's spot, following its flight.
const Stance kWatching = Stance{
    .hips{0, 0.96F, 0},
    .pelvis{2, -6, 0},
    .chest{2, 4, 0},
    .head{-5, 0, 0},
    .leftFoot{{-0.17F, 0, 0.08F}, {0, -12, 0}},
    .rightFoot{{0.15F, 0, -0.1F}, {0, 10, 0}},
    .leftHand{{0.12F, -0.5F, 0.06F}},
    .rightHand{{0.12F, -0.5F,
                0.06F}}}.moved({0.2F, 0, 1.62F});

/// Where his standing foot goes.
const Vec3 kPlant = kKickerToBall + Vec3{-0.38F, 0, -0.1F};

MotionPtr idle() {
    KeyPoses keys{kReady};
    keys.at(0.8F).hips({0.015F, 0.935F, 0.035F}).chest({11, -4, -3}).head({22, 26, 0});
    // The right foot's place is repeated and only its turn changes, so the heel rises and sinks
    // while the toes stay put. The left foot has no keys until the end and does not move.
    keys.hands({0.15F, -0.48F, 0.09F}, {10, 20, 0}).rightFoot(kReady.rightFoot.at, {28, 34, 0});
    // He looks at the ball, takes a breath, and looks up at the goal again.
    keys.at(1.5F).head({24, 28, 0});
    keys.at(1.9F).hips({-0.012F, 0.952F, -0.02F}).pelvis({2, 18, 3}).chest({3, -6, -4}).head({2, 6, 0});
    keys.hands({0.12F, -0.5F, 0.02F}, {6, 10, 0}).rightFoot(kReady.rightFoot.at, {8, 34, 0});
    keys.at(2.6F).head({3, 5, 0});
    // Ends in the stance it began with, so that the loop has no jump.
    return keys.at(3.2F).stance(kReady).clip();
}

/// Four jogging strides up to his mark.
MotionPtr runUp() {
    constexpr float kStride = 0.8F;
    constexpr float kStrideSeconds = 0.3F;
    constexpr int kStrides = 4;
    const Stance onLeft{.hips{-0.02F, 0.9F, 0},
                        .pelvis{8, 0, 2},
                        .chest{8, 0, -2},
                        .head{8, 0, 0},
                        .leftFoot{{-0.08F, 0, 0.02F}},
                        .rightFoot{{0.1F, 0.26F, -0.3F}, {70, 0, 0}},
                        .leftHand{{0.08F, -0.34F, 0.14F}},
                        .rightHand{{0.08F, -0.34F, 0.1F}}};
    // Half a stride later the body is 0.4 m further on, so the left foot goes back by 0.4 m in the
    // figure's frame. It thus stays on the same spot of ground while its heel lifts.
    const Stance offLeft{.hips{0, 0.97F, 0},
                         .pelvis{8, -8, 0},
                         .chest{7, 18, 0},
                         .head{8, 0, 0},
                         .leftFoot{{-0.08F, 0, 0.02F - kStride / 2}, {50, 0, 0}},
                         .rightFoot{{0.09F, 0.14F, 0.3F}, {5, 0, 0}},
                         .leftHand{{0.02F, -0.17F, 0.3F}},
                         .rightHand{{0.1F, -0.37F, -0.1F}}};
    KeyPoses keys;
    // Seven phases, half a stride apart, from 0 to 0.9 s. The first is at 0 s and so replaces the
    // stance that the constructor wrote.
    for (int half = 0; half < 2 * kStrides - 1; ++half) {
        const Stance& phase = half % 2 == 0 ? onLeft : offLeft;
        const float strides = static_cast<float>(half) / 2;
        // The way runs from z = -2.59 at the first phase to -0.19 at the last, which sets the
        // right foot down at -0.17, level with where `kReady` has it.
        const Vec3 place{0, 0, (strides - kStrides + 1) * kStride - 0.19F};
        // The sides swap after every two phases: 0 and 1 are on the left foot, 2 and 3 on the
        // right, and so on. The last, 6, is on the right.
        keys.at(strides * kStrideSeconds).stance((half / 2 % 2 == 0 ? phase : phase.mirrored()).moved(place));
    }
    // The left foot is still behind him and in the air. It swings through and lands at 1.2 s, and
    // then equal keys hold it while the rest of him settles.
    keys.at(1.08F).leftFoot({-0.11F, 0.1F, 0.06F}, {10, 4, 0});
    keys.at(1.2F).leftFoot(kReady.leftFoot.at, kReady.leftFoot.turn);
    return keys.at(1.5F).stance(kReady).clip();
}

/// A step up to the ball, which he can hold for as long as the finger takes to move.
KeyPoses windUp() {
    // Returned as keys and not as a clip, because both shots need the stance at the end of it.
    KeyPoses keys{kReady};
    keys.at(0.06F).hips({0.07F, 0.94F, 0.15F}).leftFoot({0.08F, 0.1F, 0.48F}, {-8, 6, 0});
    keys.rightFoot(kReady.rightFoot.at, {48, 34, 0});
    // From here on the left foot has no further key, so it stays planted while the body moves over
    // it and the right leg goes back.
    keys.at(0.13F).leftFoot(kPlant, {0, 4, 0});
    keys.at(0.2F).hips({0.22F, 0.9F, 0.48F}).pelvis({12, 36, 8}).chest({-2, -10, -2}).head({30, 22, 0});
    keys.rightFoot({0.26F, 0.2F, -0.16F}, {84, 30, 0});
    keys.leftHand({0.48F, -0.1F, 0.16F}, {10, 50, 0}).rightHand({0.22F, -0.4F, -0.2F});
    return keys;
}

/// From the top of the backswing, which `keys` end in. The ball is already leaving, so the boot is there in two frames.
MotionPtr swingThrough(KeyPoses keys) {
    // Counted from the end of the given keys: 0.035 s into the strike, which starts from a single
    // stance, and 0.085 s into the snap shot, which first takes 0.05 s to reach the backswing.
    const float contact = keys.length() + 0.035F;
    keys.at(contact).hips({0.31F, 0.85F, 0.57F}).pelvis({-2, 12, 15}).chest({20, 8, -6}).head({34, 12, 4});
    keys.leftFoot(kPlant, {0, 4, 0}).rightFoot(kKickerToBall + Vec3{-0.02F, 0.06F, -0.27F}, {52, 22, 18});
    keys.leftHand({0.47F, -0.04F, 0.24F}, {15, 60, 0});
    keys.at(contact + 0.09F).hips({0.33F, 0.94F, 0.78F}).pelvis({-18, -18, 13}).chest({36, 34, -4}).head({20, 4, 3});
    // The standing foot keeps its place and only its heel comes up, so it does not slide while the
    // right leg swings past.
    keys.leftFoot(kPlant, {26, 4, 0}).rightFoot({0.58F, 0.62F, 1.56F}, {-12, 0, 12});
    keys.leftHand({0.1F, -0.16F, 0.45F}, {25, 40, 0}).rightHand({0.36F, -0.28F, -0.27F});
    // The swing lifts him off the ground, and he lands on the foot that struck.
    keys.at(contact + 0.21F).hips({0.3F, 1.03F, 1}).pelvis({-16, -26, 10}).chest({32, 38, -2}).head({4, 0, 0});
    keys.leftFoot(kPlant + Vec3{-0.08F, 0.13F, 0.06F}, {58, -6, 0}).rightFoot({0.46F, 0.7F, 1.72F}, {-20, -14, 6});
    keys.leftHand({-0.08F, -0.26F, 0.36F}, {25, 30, 0}).rightHand({0.42F, -0.26F, -0.16F}, {0, 30, 0});
    keys.at(contact + 0.4F).hips({0.28F, 0.92F, 1.34F}).pelvis({4, -20, -2}).chest({14, 18, 2}).head({-3, 0, 0});
    // The right foot has reached its final place here. The closing stance repeats that key, so he
    // stands on it for the last 0.7 s while the left foot catches up.
    keys.leftFoot({0.06F, 0.24F, 0.96F}, {72, -14, 0}).rightFoot(kWatching.rightFoot.at, kWatching.rightFoot.turn);
    keys.leftHand({0.2F, -0.38F, 0.18F}).rightHand({0.28F, -0.4F, 0.04F});
    keys.at(contact + 0.54F).hips({0.27F, 0.9F, 1.5F}).leftFoot({0.04F, 0.13F, 1.42F}, {30, -12, 0});
    keys.at(contact + 0.7F).leftFoot(kWatching.leftFoot.at, kWatching.leftFoot.turn).chest({8, 2, 0});
    return keys.at(contact + 1.1F).stance(kWatching).clip();
}

/// For a swipe that gave him no time to wind up.
MotionPtr snapShot() {
    // The wind-up lasts 0.2 s, so asking for 1 s gives its last stance. The right foot is then
    // keyed again at the same moment, which replaces its place and turn with a higher backswing.
    return swingThrough(
        KeyPoses{kReady}.at(0.05F).stance(windUp().stanceAt(1)).rightFoot({0.3F, 0.42F, -0.26F}, {105, 30, 0}));
}

MotionPtr watch() {
    KeyPoses keys{kWatching};
    keys.at(1.2F).hips(kWatching.hips + Vec3{-0.025F, 0, 0.01F}).chest({-1, 2, -2}).head({-2, 3, 0});
    // Back to the stance it started from, as the state loops.
    return keys.at(2.4F).stance(kWatching).clip();
}

AnimatorControllerPtr makeController() {
    const auto shooting = [](const AnimatorParameters& parameters) { return parameters["Shoot"] != 0; };
    const auto windingUp = [](const AnimatorParameters& parameters) { return parameters["WindUp"] != 0; };
    const KeyPoses backswing = windUp();
    // "wind-up" has no transition that waits for its end, so he holds the backswing until "Shoot"
    // is set or "WindUp" is cleared.
    AnimatorController plan{.states = {{"idle", idle(), true},
                                       {"run-up", runUp()},
                                       {"wind-up", backswing.clip()},
                                       {"strike", swingThrough(KeyPoses{backswing.stanceAt(backswing.length())})},
                                       {"snap shot", snapShot()},
                                       {"watch", watch(), true}},
                            .transitions = {
                                {.from = "wind-up", .to = "strike", .when = shooting, .fadeSeconds = 0.04F},
                                {.from = "wind-up", .to = "idle", .when = std::not_fn(windingUp), .fadeSeconds = 0.3F},
                                {.from = "idle", .to = "snap shot", .when = shooting, .fadeSeconds = 0.03F},
                                {.from = "idle", .to = "run-up", .trigger = "ForceRun", .fadeSeconds = 0},
                                {.from = "idle", .to = "wind-up", .when = windingUp, .fadeSeconds = 0.05F},
                                {.from = "run-up", .to = "snap shot", .when = shooting, .fadeSeconds = 0.05F},
                                {.from = "run-up", .to = "idle", .after = 1},
                                {.from = "strike", .to = "watch", .after = 1},
                                {.from = "snap shot", .to = "watch", .after = 1},
                            }};
    for (const char* state : {"strike", "snap shot", "watch"}) {
        // "Shoot" must stay set for as long as the shot and the watching should go on. There is no
        // fade, since he is by then more than a metre and a half ahead of his mark and would be
        // seen gliding back.
        plan.transitions.push_back({.from = state, .to = "idle", .when = std::not_fn(shooting), .fadeSeconds = 0});
    }
    return std::make_shared<AnimatorController>(std::move(plan));
}

} // namespace

Footballer addKicker(Object& object, const Outfit& outfit) {
    // Built for the first kicker and shared by later ones, while each object gets an `Animator` of
    // its own.
    static const AnimatorControllerPtr controller = makeController();
    const Footballer kicker = addFootballer(object, outfit);
    object.add<Animator>(controller);
    return kicker;
}

} // namespace tc
