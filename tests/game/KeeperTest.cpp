// The keeper, the wall and the kicker, on the real pitch.
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/shooting/Field.h"
#include "game/shooting/camera/CameraManager.h"
#include "game/shooting/keeper/GoalKeeper.h"
#include "game/shooting/keeper/GoalKeeperHorizontalFly.h"
#include "game/shooting/keeper/GoalKeeperLevel.h"
#include "game/shooting/wall/BarreraScript.h"
#include "game/shooting/wall/Wall.h"
#include "support/PitchTest.h"

namespace tc {

namespace {

// The goal line is z = 0 and the pitch lies at negative z, so a ball at z = -20 is 20 units out.
const Vec3 kLeftPost{-field::kPostX, 0, 0};
const Vec3 kRightPost{field::kPostX, 0, 0};
/// Where the middle of a ball can pass without touching the frame.
const Rect kMouth =
    Rect{{-field::kGoalWidth / 2, 0}, {field::kGoalWidth / 2, field::kGoalHeight}}.grown(-field::kBallRadius - 0.03F);
// Only the right-hand corner; shareSaved mirrors it to the left. The outer edges come from kMouth,
// which keeps shots off the frame.
const Rect kTopCorner{{field::kGoalWidth / 2 - field::kSideAreaWidth, field::kGoalHeight - field::kTopAreaHeight},
                      kMouth.max};

class KeeperTest : public PitchTest {
protected:
    // Opening here gives every test body a finished pitch. A test that needs its own wiring has to
    // start from PitchTest instead.
    KeeperTest() { open(); }

    Object& keeper() const { return pitch->keeper.object; }
    Animator& animator() const { return keeper().require<Animator>(); }

    /// A whole flight, without bend, from a spot on the ground to a point of the goal's mouth.
    void kick(Vec2 spot, Vec2 target) {
        moveBall(spot.x, spot.y);
        // Emptied so that saved cannot mistake the verdict on an earlier shot for this one.
        verdicts.clear();
        // The swipe makes it a real kick for everyone who reacts to one. The velocity is replaced
        // afterwards, so this order matters.
        swipe({{0.5F, 0.2F}, {0.5F, 0.4F}});
        RigidBody& body = *pitch->ball._ball;
        const Vec3 way = Vec3{target, 0} - ballPosition();
        // Time to the goal at the ball's own forward speed; only the direction and the arc are
        // chosen here.
        const float flight = glm::dot(way, heading()) / pitch->ball._zVelocity;
        // Solves way = v * t + g * t * t / 2 for v. In a flight of one second the ball starts with
        // half a second's worth of gravity added upwards, and so comes down exactly on the target.
        body.velocity = way / flight - physics().gravity * (flight / 2);
    }

    bool saved() {
        // Ends on whichever comes first. Only a ball in the keeper's hold counts as saved, so a
        // shot that is judged without being held does not.
        runUntil([this] { return pitch->ball.heldByKeeper() || !verdicts.empty(); });
        return pitch->ball.heldByKeeper();
    }

    /// Of shots from all over the pitch, spread evenly over `area` and its mirror image.
    float shareSaved(int level, Rect area, int shots) {
        GoalKeeperLevel::share->setLevel(level);
        // A fixed seed gives each level the same spots and sides, so differences in the share come
        // from the keeper and not from the draw.
        Random chance{11};
        int saves = 0;
        for (int shot = 0; shot < shots; ++shot) {
            const Vec2 spot{chance.range(-12.0F, 12.0F), chance.range(-32.0F, -17.0F)};
            // Multiples of two fractions, wrapped to 0..1, fill the area evenly even with few
            // shots: shot 0 gives (0, 0), shot 1 (0.755, 0.570), shot 2 (0.510, 0.140).
            const Vec2 spread = glm::fract(Vec2{0.7549F, 0.5698F} * static_cast<float>(shot));
            // The draw yields 0 or 1, which becomes -1 or 1 and picks the side of the goal.
            kick(spot, area.at(spread) * Vec2{chance.range(0, 2) * 2 - 1, 1});
            saves += saved() ? 1 : 0;
        }
        return static_cast<float>(saves) / static_cast<float>(shots);
    }
};

// A suite name of its own lets GoogleTest select or leave out the long measurement, which takes
// 360 shots per level.
class LongKeeperTest : public KeeperTest {};

TEST_F(KeeperTest, HeIsFair) {
    // With 50 shots one save is worth 0.02, so the bounds are wide: between 5 and 15 saves pass at
    // level 0.
    EXPECT_NEAR(shareSaved(0, kMouth, 50), 0.2F, 0.1F);
    EXPECT_GT(shareSaved(10, kMouth, 50), 0.5F);
    EXPECT_LT(shareSaved(10, kTopCorner, 20), 0.4F);
}

TEST_F(LongKeeperTest, HeImprovesWithEveryFewLevels) {
    std::vector<float> shares;
    for (int level = 0; level <= GoalKeeperLevel::getMaxLevel(); ++level) {
        shares.push_back(shareSaved(level, kMouth, 300));
        const float corners = shareSaved(level, kTopCorner, 60);
        RecordProperty(fmt::format("level_{}", level),
                       fmt::format("{:.2f}, top corners {:.2f}", shares.back(), corners));
        EXPECT_LT(corners, 0.5F) << level;
        // Compared with two levels below, so a single step may bring no gain. The index equals the
        // level because the loop starts at 0 and adds one share each time.
        if (level >= 2) EXPECT_GT(shares[level], shares[level - 2]) << level;
    }
}

TEST_F(KeeperTest, HeDivesTowardsTheBallWhereverHeStands) {
    GoalKeeperLevel::share->setLevel(6);
    for (const auto& [spotX, targetX] : {std::pair{0.0F, 3.0F}, {0, -3}, {18, -1.8F}, {-18, 1.8F}, {18, 3.2F}}) {
        kick({spotX, -17}, {targetX, 1});
        const float from = keeper().position().x;
        runUntil([this] { return ballPosition().z > -1.2F; });
        EXPECT_EQ(animator().stateName(), "save") << spotX << " to " << targetX;
        // Positive when he moved to the side where the target lies, left or right: from 0 to -1
        // with the target at -3 gives 3.
        EXPECT_GT((keeper().position().x - from) * (targetX - from), 0) << spotX << " to " << targetX;
    }
}

TEST_F(KeeperTest, ACaughtBallIsHeldAndTheSpotIsTakenAgain) {
    int touches = 0;
    // Declared after touches and therefore destroyed before it, so the counter outlives the
    // subscription that refers to it.
    const Lifetime listener;
    GoalKeeper::EventBallHitGK.subscribe(listener, [&] { ++touches; });
    kick({0, -20}, {0, 1.2F});
    ASSERT_TRUE(saved());
    EXPECT_EQ(animator().stateName(), "save center");
    runSeconds(0.8F);
    // The ball has to follow the hand during the catch. Its lasting contact must not be reported
    // again, hence the single touch expected below.
    EXPECT_LT(glm::distance(ballPosition(), pitch->keeper.brain.rightHand->position()), 0.3F);

    ASSERT_TRUE(untilNextTurn());
    EXPECT_EQ(touches, 1);
    EXPECT_EQ(animator().stateName(), "idle");
    EXPECT_NEAR(ballPosition().z, -20, 0.01F);
}

TEST_F(KeeperTest, BackOnHisFeetAfterADiveHeTakesHisSpotAgain) {
    moveBall(9, -22);
    const Vec3 spot = keeper().position();
    // Puts him 1.5 units aside, as a dive would, and joins the clip at 0.9 so that little of it is
    // left before he walks on.
    keeper().setPosition(spot + Vec3{1.5F, 0, 0});
    animator().play("get up", 0.9F);
    runSeconds(0.5F);
    EXPECT_EQ(animator().stateName(), "idle");
    EXPECT_LT(glm::distance(keeper().position(), spot), 0.01F);
}

TEST_F(KeeperTest, AfterASaveOrAReboundTheCameraKeepsTheBallOrTheGoalInView) {
    const Camera& camera = *pitch->cameras._cameraMainComponent;
    const auto inView = [&camera](Vec3 point) {
        const Vec3 seen = camera.worldToScreen(point);
        const Vec2 screen{Screen::size()};
        // The depth test is needed because a point behind the camera can also project into the
        // screen's rectangle.
        return seen.z > 0 && seen.x > 0 && seen.y > 0 && seen.x < screen.x && seen.y < screen.y;
    };
    // Saves and parries of every kind, and the ball off a post and the bar, with and without a keeper.
    const struct {
        // The level to play at, or -1 for an empty goal.
        int keeper;
        Vec2 spot;
        Vec2 target;
    } kicks[] = {{12, {0, -20}, {0, 1.2F}},
                 {12, {0, -20}, {2.6F, 2}},
                 {12, {-12, -24}, {-3, 0.5F}},
                 {12, {8, -17}, {3.2F, 2.1F}},
                 {-1, {0, -22}, {field::kPostX, 1}},
                 {-1, {6, -18}, {-1, field::kBarY}},
                 {-1, {-10, -26}, {-field::kPostX, 0.4F}}};
    for (const auto& [level, spot, target] : kicks) {
        if (level < 0) {
            pitch->keeper.object.setActive(false);
        } else {
            pitch->keeper.object.setActive(true);
            GoalKeeperLevel::share->setLevel(level);
        }
        kick(spot, target);
        ASSERT_TRUE(runUntil([this] { return !verdicts.empty(); }));
        // Where it comes to rest, in the last moments before the next kick is prepared.
        bool seen = true;
        // Samples every 0.1 seconds until the turn counter moves. The step in which it moves is
        // not sampled, so the last value kept shows the view before the camera turns to the next
        // kick.
        const int before = turns;
        while (turns == before && !runUntil([&] { return turns > before; }, 0.1F))
            seen = inView(ballPosition()) || inView({0, field::kGoalHeight / 2, 0});
        EXPECT_TRUE(seen) << "kick from " << spot.x << ", " << spot.y << " at " << target.x << ", " << target.y;
    }
}

TEST_F(KeeperTest, HandingControlBackRestoresTheLevelBefore) {
    GoalKeeperLevel& levels = *GoalKeeperLevel::share;
    for (const int level : {4, 12, 7}) levels.setLevel(level);
    const log::Capture messages;
    // This asks for level 13, which is refused with one message, so 7 stays. Taking control back
    // then yields 4, neither the 7 in force nor the 12 before it.
    GoalKeeperHorizontalFly::share->setIsAIControl(false);
    EXPECT_EQ(levels.level(), 7);
    EXPECT_EQ(messages.count("Level 13 excceed tha max level : 13"), 1);
    GoalKeeperHorizontalFly::share->setIsAIControl(true);
    EXPECT_EQ(levels.level(), 4);
}

TEST_F(PitchTest, ALevelSetAsTheSceneStartsIsKept) {
    struct Opening final : Component {
        void start() override { GoalKeeperLevel::share->setLevel(8); }
    };
    // The component is added while the pitch is being opened, so its start runs among those of the
    // scene. Three frames give the others time to overwrite the level.
    open(Mode::FreeKick, [] { world().create("Opening").add<Opening>(); });
    runFrames(3);
    EXPECT_EQ(GoalKeeperLevel::share->level(), 8);
}

TEST_F(KeeperTest, TheWallJumpsTogetherOnceForEachKick) {
    pitch->turns.setIsWallKick(true);
    const auto jumping = [] {
        return std::ranges::count_if(world().findAll<BarreraScript>(), [](const BarreraScript* man) {
            return man->object().require<Animator>().inState("jump");
        });
    };
    // The second round shows that the men have landed and that the first kick left nothing behind
    // to keep them down or set them off early.
    for (int round = 0; round < 2; ++round) {
        moveBall(0, -22);
        EXPECT_EQ(jumping(), 0);
        kick({0, -22}, {3, 1});
        runFrames(3);
        EXPECT_EQ(jumping(), 6);
        EXPECT_FALSE(BarreraScript::ShootDone);
    }
}

TEST_F(KeeperTest, TheKickersBootMeetsTheBallAtOnceWithOrWithoutAWindUp) {
    for (const int framesHeld : {1, 4, 30}) {
        moveBall(5, -20);
        // Noted before the swipe, since the ball leaves the spot as the boot arrives.
        const Vec3 spot = ballPosition();
        // Repeating the first point holds the finger still, which leaves the kicker anything from
        // no time to 30 samples for his wind-up.
        std::vector<Vec2> stroke(framesHeld, {0.5F, 0.2F});
        stroke.emplace_back(0.5F, 0.5F);
        swipe(stroke);
        const Object& toes = pitch->kicker.rig.bone("RightToes");
        const auto touching = [&] { return glm::distance(toes.position(), spot) < field::kBallRadius + 0.08F; };
        EXPECT_TRUE(runUntil(touching, 0.07F)) << framesHeld;
    }
}

TEST(WallSpots, FewerMenCoverTheNearPostAsTheAngleWidens) {
    for (const auto& [x, men] : {std::pair{0.0F, 6}, {-3, 6}, {4, 5}, {-8, 4}, {13, 3}, {-19, 2}, {40, 2}}) {
        const Vec3 ball{x, 0, -20};
        const auto spots = wallSpots(ball, kLeftPost, kRightPost);
        ASSERT_EQ(spots.size(), men) << x;
        // The second man stands on the line from the ball to the near post, 11 of the 20 units
        // along, so at z = -9. The first stands half a unit outside him; a ball at x = 0 counts
        // the left post as near.
        const Vec3 onLine = lerp(ball, x > 0 ? kRightPost : kLeftPost, 11.0F / 20);
        EXPECT_LT(glm::distance(spots[1], onLine), 1e-4F) << x;
        EXPECT_NEAR(spots[1].x - spots[0].x, x > 0 ? -0.5F : 0.5F, 1e-4F) << x;
    }
}

TEST(KeeperSpot, HalvesTheShootingAngle) {
    for (const Vec3& ball : {Vec3{0, 0, -20}, Vec3{15, 0, -17}, Vec3{-6, 0, -30}}) {
        const Vec3 spot = keeperSpot(ball, kLeftPost, kRightPost, -0.5F);
        // Equal cosines mean equal angles to both posts, so neither side of the goal is left more
        // open.
        const auto cosineTo = [&](Vec3 post) { return glm::dot(normalized(spot - ball), normalized(post - ball)); };
        EXPECT_NEAR(spot.z, -0.5F, 1e-4F);
        EXPECT_NEAR(cosineTo(kLeftPost), cosineTo(kRightPost), 1e-5F);
    }
}

} // namespace

} // namespace tc
