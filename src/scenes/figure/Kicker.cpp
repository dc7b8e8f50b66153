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
                    .leftFoot{{-0.11F, 0, 0.2F}, {0, 6, 0}},
                    .rightFoot{{0.13F, 0, -0.27F}, {16, 34, 0}},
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
                0.06F}}}.moved({0.36F, 0, 1.62F});

MotionPtr idle() {
    KeyPoses keys{kReady};
    keys.at(0.8F).hips({0.015F, 0.935F, 0.035F}).chest({11, -4, -3}).head({22, 26, 0});
    keys.hands({0.15F, -0.48F, 0.09F}, {10, 20, 0}).rightFoot(kReady.rightFoot.at, {28, 34, 0});
    // He looks at the ball, takes a breath, and looks up at the goal again.
    keys.at(1.5F).head({24, 28, 0});
    keys.at(1.9F).hips({-0.012F, 0.952F, -0.02F}).pelvis({2, 18, 3}).chest({3, -6, -4}).head({2, 6, 0});
    keys.hands({0.12F, -0.5F, 0.02F}, {6, 10, 0}).rightFoot(kReady.rightFoot.at, {8, 34, 0});
    keys.at(2.6F).head({3, 5, 0});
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
    const Stance offLeft{.hips{0, 0.97F, 0},
                         .pelvis{8, -8, 0},
                         .chest{7, 18, 0},
                         .head{8, 0, 0},
                         .leftFoot{{-0.08F, 0, 0.02F - kStride / 2}, {50, 0, 0}},
                         .rightFoot{{0.09F, 0.14F, 0.3F}, {5, 0, 0}},
                         .leftHand{{0.02F, -0.17F, 0.3F}},
                         .rightHand{{0.1F, -0.37F, -0.1F}}};
    KeyPoses keys;
    for (int half = 0; half < 2 * kStrides - 1; ++half) {
        const Stance& phase = half % 2 == 0 ? onLeft : offLeft;
        const float strides = static_cast<float>(half) / 2;
        const Vec3 place{0, 0, (strides - kStrides + 1) * kStride - 0.29F};
        keys.at(strides * kStrideSeconds).stance((half / 2 % 2 == 0 ? phase : phase.mirrored()).moved(place));
    }
    keys.at(1.08F).leftFoot({-0.11F, 0.1F, 0.06F}, {10, 4, 0});
    keys.at(1.2F).leftFoot(kReady.leftFoot.at, kReady.leftFoot.turn);
    return keys.at(1.5F).stance(kReady).clip();
}

/// The ball is already leaving, so the leap, the plant and the swing take a tenth of a second between them.
MotionPtr strike() {
    const Vec3 plant = kKickerToBall + Vec3{-0.38F, 0, -0.1F};
    KeyPoses keys{kReady};
    keys.at(0.05F).hips({0.2F, 0.9F, 0.42F}).pelvis({6, 40, 10}).chest({-6, -8, -2}).head({26, 20, 0});
    keys.leftFoot(plant, {-12, 6, 0}).rightFoot({0.3F, 0.42F, -0.26F}, {105, 30, 0});
    keys.leftHand({0.5F, 0.04F, 0.14F}, {10, 60, 0}).rightHand({0.24F, -0.38F, -0.24F});
    // Boot on ball.
    keys.at(0.1F).hips({0.31F, 0.85F, 0.62F}).pelvis({-2, 12, 15}).chest({20, 8, -6}).head({34, 12, 4});
    keys.leftFoot(plant, {0, 4, 0}).rightFoot(kKickerToBall + Vec3{-0.02F, 0.06F, -0.27F}, {52, 22, 18});
    keys.leftHand({0.47F, -0.04F, 0.24F}, {15, 60, 0});
    keys.at(0.19F).hips({0.33F, 0.94F, 0.82F}).pelvis({-18, -18, 13}).chest({36, 34, -4}).head({20, 4, 3});
    keys.leftFoot(plant, {26, 4, 0}).rightFoot({0.5F, 0.62F, 1.6F}, {-12, 0, 12});
    keys.leftHand({0.1F, -0.16F, 0.45F}, {25, 40, 0}).rightHand({0.36F, -0.28F, -0.27F});
    // The swing lifts him off the ground, and he lands on the foot that struck.
    keys.at(0.31F).hips({0.34F, 1.03F, 1.04F}).pelvis({-16, -30, 8}).chest({32, 40, -2}).head({4, 0, 0});
    keys.leftFoot(plant + Vec3{-0.04F, 0.13F, 0.06F}, {58, -6, 0}).rightFoot({0.26F, 0.7F, 1.76F}, {-20, -18, 6});
    keys.leftHand({-0.08F, -0.26F, 0.36F}, {25, 30, 0}).rightHand({0.46F, -0.2F, -0.16F}, {0, 30, 0});
    keys.at(0.5F).hips({0.4F, 0.92F, 1.34F}).pelvis({4, -20, -2}).chest({14, 18, 2}).head({-3, 0, 0});
    keys.leftFoot({0.14F, 0.24F, 0.96F}, {72, -14, 0}).rightFoot(kWatching.rightFoot.at, kWatching.rightFoot.turn);
    keys.leftHand({0.2F, -0.38F, 0.18F}).rightHand({0.3F, -0.38F, 0.04F});
    keys.at(0.64F).hips({0.42F, 0.9F, 1.5F}).leftFoot({0.17F, 0.13F, 1.42F}, {30, -12, 0});
    keys.at(0.8F).leftFoot(kWatching.leftFoot.at, kWatching.leftFoot.turn).chest({8, 2, 0});
    return keys.at(1.2F).stance(kWatching).clip();
}

MotionPtr watch() {
    KeyPoses keys{kWatching};
    keys.at(1.2F).hips(kWatching.hips + Vec3{-0.025F, 0, 0.01F}).chest({-1, 2, -2}).head({-2, 3, 0});
    return keys.at(2.4F).stance(kWatching).clip();
}

AnimatorControllerPtr makeController() {
    const auto shooting = [](const AnimatorParameters& parameters) { return parameters["Shoot"] != 0; };
    const auto onHisMark = std::not_fn(shooting);
    return std::make_shared<AnimatorController>(AnimatorController{
        .states = {{"idle", idle(), true}, {"run-up", runUp()}, {"strike", strike()}, {"watch", watch(), true}},
        .transitions = {
            {.from = "idle", .to = "strike", .when = shooting, .fadeSeconds = 0.03F},
            {.from = "run-up", .to = "strike", .when = shooting, .fadeSeconds = 0.05F},
            {.from = "strike", .to = "idle", .when = onHisMark, .fadeSeconds = 0},
            {.from = "watch", .to = "idle", .when = onHisMark, .fadeSeconds = 0},
            {.from = "strike", .to = "watch", .after = 1},
            {.from = "idle", .to = "run-up", .trigger = "ForceRun", .fadeSeconds = 0},
            {.from = "run-up", .to = "idle", .after = 1},
        }});
}

} // namespace

Footballer addKicker(Object& object, const Outfit& outfit) {
    static const AnimatorControllerPtr controller = makeController();
    const Footballer kicker = addFootballer(object, outfit);
    object.add<Animator>(controller);
    return kicker;
}

} // namespace tc
