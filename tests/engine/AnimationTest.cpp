/*
 * Checks clips, a state machine and a two-bone reach on a figure with a three-bone arm. Each test
 * sets up its motion, lets engine time pass and reads the rig or the figure's position. The
 * motions are simple enough for the expected blends to be worked out by hand.
 */
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "support/EngineTest.h"

namespace tc {
namespace {

class Animated : public EngineTest {
protected:
    // The height serves twice: the pose is lifted by it throughout, and the figure travels that
    // far along z over the clip's length. A blend can thus be read from either axis.
    static MotionPtr raisedBy(float height, float length) {
        return poseClip(length,
                        [height](float) {
                            return Pose{.offset = {0, height, 0}};
                        },
                        {{0, {}}, {length, {0, 0, height}}});
    }

    Object& figure = world().create("Figure");
    // Positions are measured from the figure, not from the parent: both bones are 1 long, so the
    // arm reaches 2.
    Rig& rig = figure.add<Rig>(
        std::make_shared<Skeleton>(Skeleton{{{"Shoulder", -1, {}}, {"Elbow", 0, {1, 0, 0}}, {"Hand", 1, {2, 0, 0}}}}));
};

TEST_F(Animated, AClipEndsOnItsLastKeyAndFiresEachEventOncePerLap) {
    int fired = 0;
    auto& animation = figure.add<Animation>();
    // At sixty frames a second the end, 0.51, falls between frames 30 and 31, and `OutBack`
    // overshoots before it. Only a clip that settles on its last key gives exactly 2.
    animation.addClip(AnimationClip{"Once"}.on("Shoulder").scale({{0, 3}, {0.51F, 2, Ease::OutBack}}));
    animation.addClip(AnimationClip{"Loop"}.event(0, [&] { ++fired; }).event(0.3F, [&] { fired += 10; }).looping());

    animation.play();
    EXPECT_EQ(rig.bone(0).localScale().x, 3);
    runSeconds(1);
    EXPECT_EQ(rig.bone(0).localScale().x, 2);
    EXPECT_FALSE(animation.isPlaying());

    animation.play("Loop");
    runSeconds(1);
    // A lap lasts 0.3 seconds. Laps begin at 0, 0.3, 0.6 and 0.9, which adds 4, and end at 0.3,
    // 0.6 and 0.9, which adds 30.
    EXPECT_EQ(fired, 34);
}

TEST_F(Animated, AMachineBlendsTravelsCuesAndReturns) {
    auto& animator = figure.add<Animator>(std::make_shared<AnimatorController>(
        AnimatorController{{{.name = "idle", .motion = raisedBy(0, 1), .loops = true},
                            {.name = "leap",
                             .motion = blendTree("height", {{0, raisedBy(1, 1)}, {1, raisedBy(3, 2)}}),
                             .cues = {{0.5F, "top"}}}},
                           {{.from = "idle", .to = "leap", .trigger = "go", .fadeSeconds = 0.2F},
                            {.from = "leap", .to = "idle", .after = 1}}}));
    std::string cues;
    animator.onCue.subscribe(figure, [&](const std::string& cue) { cues += cue; });
    animator.applyRootMotion = true;
    animator.setFloat("height", 0.5F);
    animator.setTrigger("go");

    runSeconds(0.1F);
    // The fade takes 0.2 seconds, so after 0.1 the height is midway between idle's 0 and the
    // leap's 2.
    EXPECT_NEAR(rig.pose().offset.y, 1, 0.05F) << "half way through the fade";
    runSeconds(0.5F);
    // A parameter of 0.5 lies midway between the two leaps: the length between 1 and 2, the height
    // between 1 and 3.
    EXPECT_FLOAT_EQ(animator.stateLength(), 1.5F);
    EXPECT_FLOAT_EQ(rig.pose().offset.y, 2);
    runSeconds(2);
    EXPECT_EQ(animator.stateName(), "idle");
    EXPECT_EQ(cues, "top");
    // The leap's whole travel, 2; the fade takes nothing off it.
    EXPECT_NEAR(figure.position().z, 2, 1e-3F);
}

TEST_F(Animated, TwoBonesReachWhatTheyCanWithoutStretching) {
    Object& hand = rig.bone("Hand");
    // The target is about 1.41 away, so the arm must bend. The hint sends the elbow down, below
    // 0.5, the middle of the straight line to the target.
    reachWithTwoBones(hand, {0, 1, 1}, 1, -kUp);
    EXPECT_LT(glm::distance(hand.position(), {0, 1, 1}), 1e-3F);
    EXPECT_LT(rig.bone("Elbow").position().y, 0.5F);
    // Out of reach: the arm straightens towards the target and the hand stops at 2.
    reachWithTwoBones(hand, {-9, 0, 0});
    EXPECT_LT(glm::distance(hand.position(), {-2, 0, 0}), 1e-3F);
}

} // namespace
} // namespace tc
