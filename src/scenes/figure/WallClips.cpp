#include "scenes/figure/WallClips.h"

#include "scenes/figure/KeyPoses.h"

namespace tc {

namespace {

/// What sets one man's manner apart from the next.
struct Manner {
    HandPlace leftHand;
    HandPlace rightHand;
    /// Metres that his hips rise.
    float leap;
    /// Degrees that he turns away from the ball in the air.
    float flinch;
};

const HandPlace kGuardingLow{{-0.13F, -0.47F, 0.17F}, {35, 40, 0}};
const HandPlace kAcrossChest{{-0.17F, -0.14F, 0.2F}, {30, 0, 0}};
const HandPlace kBehindBack{{-0.08F, -0.42F, -0.17F}, {55, 80, 0}};

const std::array<Manner, kWallVariants> kManners{{
    {kGuardingLow, {kGuardingLow.at + Vec3{0, 0.01F, 0.03F}, kGuardingLow.turn}, 0.27F, 6},
    {kGuardingLow, kAcrossChest, 0.24F, -26},
    {kBehindBack, kBehindBack, 0.26F, 20},
}};

const Vec3 kFoot{0.11F, 0, 0};

Stance standing(const Manner& manner) {
    return {.hips{0, 0.96F, -0.01F},
            .pelvis{3, 0, 0},
            .chest{5, 0, 0},
            .head{4, 0, 0},
            .leftFoot{-kFoot, {0, -7, 0}},
            .rightFoot{kFoot, {0, 7, 0}},
            .leftHand = manner.leftHand,
            .rightHand = manner.rightHand};
}

MotionPtr idle(const Manner& manner) {
    KeyPoses keys{standing(manner)};
    keys.at(0.8F).hips({0.02F, 0.945F, -0.02F}).chest({8, 0, 2});
    keys.at(1.3F).head({4, 0, 0});
    // A glance along the line.
    keys.at(1.7F).hips({-0.02F, 0.962F, 0}).chest({3, manner.flinch * 0.3F, -2}).head({0, manner.flinch * 1.5F, 0});
    keys.at(2.2F).head({0, manner.flinch * 1.5F, 0});
    keys.at(2.6F).head({4, 0, 0});
    return keys.at(3.4F).stance(standing(manner)).clip();
}

/// At its top after about half a second, when most kicks get to the wall.
MotionPtr jump(const Manner& manner) {
    const Stance stand = standing(manner);
    KeyPoses keys{stand};
    keys.at(0.17F)
        .hips({0, 0.8F, -0.1F})
        .pelvis({22, 0, 0})
        .chest({12, 0, 0})
        .head({0, 0, 0})
        .plantedLeft()
        .plantedRight();
    keys.at(0.3F).hips({0, 1.04F, 0}).pelvis({2, 0, 0}).chest({-2, 0, 0}).feet(kFoot, {40, 7, 0});
    keys.at(0.52F)
        .hips({0, 0.98F + manner.leap, 0})
        .pelvis({0, manner.flinch * 0.5F, 0})
        .chest({10, manner.flinch * 0.6F, 0});
    keys.head({18, manner.flinch * 1.8F, 0}).feet({0.09F, manner.leap + 0.06F, -0.12F}, {55, 4, 0});
    keys.at(0.75F).hips({0, 1.02F, 0}).pelvis({4, 0, 0}).feet(kFoot, {30, 7, 0});
    keys.at(0.88F)
        .hips({0, 0.84F, -0.08F})
        .pelvis({18, 0, 0})
        .chest({12, 0, 0})
        .head({10, 0, 0})
        .feet(kFoot, {0, 7, 0});
    // He turns to see where it went.
    const float turn = std::copysign(1.0F, manner.flinch);
    keys.at(1.3F).hips(stand.hips).pelvis({0, 18 * turn, 0}).chest({0, 34 * turn, 0}).head({-4, 112 * turn, 0});
    keys.at(2.1F).pelvis({0, 18 * turn, 0}).chest({0, 34 * turn, 0}).head({0, 112 * turn, 0});
    return keys.at(2.7F).stance(stand).clip();
}

AnimatorControllerPtr makeController() {
    std::vector<BlendChild> idles;
    std::vector<BlendChild> jumps;
    for (const Manner& manner : kManners) {
        const auto variant = static_cast<float>(idles.size() + 1);
        idles.push_back({variant, idle(manner)});
        jumps.push_back({variant, jump(manner)});
    }
    const auto toldToJump = [](const AnimatorParameters& parameters) { return parameters["SaltoWich"] != 0; };
    // The order to jump lasts only a frame, so the jump goes by the idle's variant, which is the same.
    return std::make_shared<AnimatorController>(AnimatorController{
        .states =
            {{.name = "idle", .motion = blendTree("ParadoWich", idles), .loops = true, .speedParameter = "AnimSpeed"},
             {.name = "jump", .motion = blendTree("ParadoWich", jumps), .speedParameter = "AnimSpeed"}},
        .transitions = {{.from = "", .to = "jump", .when = toldToJump, .fadeSeconds = 0.1F},
                        {.from = "jump", .to = "idle", .after = 1}}});
}

} // namespace

const AnimatorControllerPtr& wallController() {
    static const AnimatorControllerPtr controller = makeController();
    return controller;
}

} // namespace tc
