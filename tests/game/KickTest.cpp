/*
 * Plays kicks on an open pitch and compares the verdicts, scores, sounds and camera that follow.
 * Most tests call openEmptyGoal, which removes the keeper so that the ball's path alone decides,
 * then send the ball off with swipe or shootAt and run the world until a verdict or the next turn;
 * moveBall puts the ball back in between. The score and the switches for pause, timer and fireball
 * are static members of LevelManager, so the tests and the game act on the same values. ShotWatch
 * is the exception: it is stepped directly, without a pitch.
 */
#include "engine/audio/AudioSource.h"
#include "engine/ui/Text.h"
#include "game/shooting/ball/BallDistance.h"
#include "game/shooting/camera/CameraManager.h"
#include "game/shooting/judge/ShotWatch.h"
#include "game/shooting/sound/SoundManager.h"
#include "game/shooting/targets/circleScript.h"
#include "scenes/kit/Surfaces.h"
#include "support/PitchTest.h"

#include <gmock/gmock.h>

namespace tc {

namespace {

using testing::ElementsAre;

class Kick : public PitchTest {
protected:
    void openEmptyGoal(Mode mode = Mode::FreeKick, const std::function<void()>& wire = {}) {
        open(mode, wire);
        // The keeper can only be switched off once open has built him.
        pitch->keeper.object.setActive(false);
        moveBall(0, -20);
    }
    bool untilVerdict() {
        // Counts from the moment of the call, so older verdicts need not be cleared, but a verdict
        // that fell before the call is not noticed. False means the wait ran out.
        return runUntil([this, before = verdicts.size()] { return verdicts.size() > before; });
    }
};

TEST_F(Kick, OnlyALongUpwardSwipeOnTheGrassKicks) {
    openEmptyGoal();
    const auto kicks = [this](const std::vector<Vec2>& points) {
        // Putting the ball back clears the previous kick, so IsShoot answers for this stroke
        // alone.
        moveBall(0, -20);
        swipe(points);
        return pitch->ball.IsShoot();
    };
    EXPECT_FALSE(kicks({{0.5F, 0.3F}, {0.5F, 0.4F}})) << "too short";
    EXPECT_FALSE(kicks({{0.5F, 0.5F}, {0.5F, 0.1F}, {0.9F, 0.4F}})) << "ends lower than it began";
    EXPECT_FALSE(kicks({{0.5F, 0.05F}, {0.5F, 0.18F}})) << "ends on the ball";
    // A dip on the way does no harm: the stroke ends 0.11 above its start, just over the 0.1 that
    // was too short.
    EXPECT_TRUE(kicks({{0.5F, 0.3F}, {0.5F, 0.2F}, {0.5F, 0.41F}}));

    // Each flag is set for one stroke and cleared before the check, so the second round tests its
    // own flag only.
    for (bool* stopper : {&LevelManager::gameDone, &LevelManager::Paused}) {
        moveBall(0, -20);
        *stopper = true;
        swipe({{0.5F, 0.2F}, {0.5F, 0.5F}});
        *stopper = false;
        EXPECT_FALSE(pitch->ball.IsShoot());
    }

    kit::panel(kit::canvas(world()), "Shop", place::fill());
    EXPECT_FALSE(kicks({{0.5F, 0.2F}, {0.5F, 0.5F}})) << "scrolls a window";
}

TEST_F(Kick, AFingerOnSomethingBesideTheBallGivesNoKick) {
    openEmptyGoal();
    // A box 4 wide and 3 high, 3 units behind the ball as seen from the goal, so the finger meets
    // it instead of the grass.
    world().create("Bag", ballPosition() + Vec3{0, 1.5F, -3}).add<BoxCollider>(Vec3{4, 3, 0.1F});
    swipe({{0.5F, 0.2F}, {0.7F, 0.4F}});
    EXPECT_FALSE(pitch->ball.IsShoot());
}

TEST_F(Kick, TheFingerLiftsPressesAndBendsTheBallWhileItKeepsItsPace) {
    openEmptyGoal();
    ShootAI& ball = pitch->ball;
    // Without gravity the velocity changes only through the finger and can be compared to a
    // thousandth.
    ball._ball->useGravity = false;
    swipe({{0.5F, 0.2F}, {0.5F, 0.4F}, {0.6F, 0.5F}, {0.6F, 0.3F}});
    // The finger goes 0.1 sideways, 0.3 up in two steps and 0.2 down. Up and down have different
    // factors, so they do not cancel out, and the forward speed stays what the kick gave it.
    EXPECT_NEAR(ball._ball->velocity.x, 0.1F * 15.04F * 0.8F, 1e-3F);
    EXPECT_NEAR(ball._ball->velocity.y, 0.3F * ball.factorUpConstant - 0.2F * 5.76F, 1e-3F);
    EXPECT_NEAR(ball._ball->velocity.z, lerp(ball._speedMin, ball._speedMax, 3.5F / 13.5F), 1e-3F);

    // Just past the goal line, where a further swipe must no longer bend the ball.
    ball.object().setPosition({8, 3, 0.1F});
    const Vec3 pastTheLine = ball._ball->velocity;
    swipe({{0.5F, 0.5F}, {0.1F, 0.9F}});
    EXPECT_TRUE(samePoint(ball._ball->velocity, pastTheLine));
}

TEST_F(Kick, GoalsScoreByAreaWithTheirFactorsAndAreRecorded) {
    DataSaver& player = startPlayer();
    player.currMission = 14;
    LevelManager::ballMultiplicator = 1.5F;
    openEmptyGoal();
    LevelManager::shouldreset = false;

    const struct {
        Vec3 point;
        int hoops;
        Area area;
        int points;
    } shots[] = {
        {{0, 0.8F, 0}, 0, Area::Normal, 37},    {{0, 2, 0}, 0, Area::Top, 75},
        {{-3, 0.5F, 0}, 0, Area::Left, 75},     {{3, 0.5F, 0}, 1, Area::Right, 150},
        {{-3, 2, 0}, 0, Area::CornerLeft, 150}, {{3, 2, 0}, 2, Area::CornerRight, 450},
        {{4.5F, 1, 0}, 0, Area::None, 0},
    };
    for (const auto& shot : shots) {
        // Cleared before each shot, so the total is that shot's points.
        LevelManager::totalGoals = 0;
        shootAt(shot.point);
        // Set while the ball is in flight, in time for the judge to read it at the verdict.
        circleScript::multiplicator = shot.hoops;
        ASSERT_TRUE(untilVerdict());
        EXPECT_EQ(verdicts.back(), shot.area);
        EXPECT_EQ(LevelManager::totalGoals, shot.points);
        if (shot.points > 0) EXPECT_EQ(pitch->judge.pointsText->text, "+" + std::to_string(shot.points));
        moveBall(0, -20);
    }
    // Ten places, newest last: seven shots follow three untouched zeros. A plain goal is stored as
    // 1, an upper or side area as 2, a top corner as 3 and a miss as 0. That last miss also ends
    // the streak, while the best streak stays at 6.
    EXPECT_THAT(player.lastGoalPoints, ElementsAre(0, 0, 0, 1, 2, 2, 2, 3, 3, 0));
    EXPECT_EQ(player.totalShoots, 7);
    EXPECT_EQ(player.totalGoals, 6);
    EXPECT_EQ(player.bestGoalStreak, 6);
    EXPECT_EQ(player.topCornerGoals, 2);
    EXPECT_EQ(player.maxDistGoal, 20);
    EXPECT_EQ(player.currMissionCounter, 2);
    EXPECT_EQ(pitch->judge.MyStreak, 0);
}

TEST_F(Kick, WhereOnlyTheAreasCountAPlainGoalClaimsNoPoints) {
    openEmptyGoal();
    LevelManager::PointsOrGoals = false;
    LevelManager::shouldreset = false;
    for (const auto& [point, total, shown] : {std::tuple{Vec3{-3, 2, 0}, 100, "+100"}, {Vec3{0, 0.8F, 0}, 100, ""}}) {
        shootAt(point);
        ASSERT_TRUE(untilVerdict());
        // The total is not cleared between the two shots, so 100 after the second means the plain
        // goal added nothing.
        EXPECT_EQ(LevelManager::totalGoals, total);
        EXPECT_EQ(pitch->judge.pointsText->text, shown);
        moveBall(0, -20);
    }
}

TEST(ShotWatch, GivesUpOnHopelessBallsInTheirOwnTime) {
    using enum ShotWatch::Sight;
    // A ball exactly on the edge at x = 3.66 is not in. It crosses the line after 0.5 seconds and
    // is given up one second later, at 1.5.
    const Bounds goal{{-3.66F, 0, 0}, {3.66F, 2.44F, 2}};
    const struct {
        const char* what;
        Vec3 from;
        Vec3 velocity;
        ShotWatch::Sight end;
        float seconds;
    } cases[] = {
        {"straight in", {0, 1, -10}, {0, 0, 20}, Goal, 0.5F},
        {"rolls back", {0, 1, -10}, {0, 0, -2}, MissedShort, 1},
        {"trickles on", {0, 1, -10}, {0, 0, 7}, MissedShort, 0.5F},
        {"drifts wide", {11, 1, -30}, {5, 0, 20}, MissedShort, 0.5F},
        {"comes in from wide", {20, 1, -20}, {-20, 0, 20}, Goal, 1},
        {"level with a post", {3.66F, 1, -10}, {0, 0, 20}, MissedOut, 1.5F},
    };
    constexpr float kFrame = 0.01F;
    for (const auto& each : cases) {
        ShotWatch watch{each.from};
        ShotWatch::Sight sight = Flying;
        float time = 0;
        // Out is not final: the watch goes on looking until it settles on a goal or one of the
        // misses.
        while (sight == Flying || sight == Out) {
            time += kFrame;
            sight = watch.look(goal, each.from + each.velocity * time, each.velocity, kFrame);
        }
        EXPECT_EQ(sight, each.end) << each.what;
        EXPECT_NEAR(time, each.seconds, 0.025F) << each.what;
    }
}

TEST_F(Kick, ACatchIsOneMissAndTheSameSpotAgain) {
    LevelManager::Timer = false;
    LevelManager::currShoots = 10;
    open();
    moveBall(4, -21);
    // Aimed at the keeper's body, 1.2 above his feet, so that he holds the ball instead of diving
    // for it.
    shootAt(pitch->keeper.object.position() + kUp * 1.2F);
    ASSERT_TRUE(runUntil([this] { return pitch->ball.heldByKeeper(); }, 1));
    const double caught = Time::now();
    ASSERT_TRUE(untilNextTurn());
    EXPECT_NEAR(Time::now() - caught, 1, 0.05);

    // Leaves time for a late second verdict. The single catch takes the count from 10 to 7, and
    // another judgement of the same ball would show both here and in the list.
    runSeconds(3);
    EXPECT_THAT(verdicts, ElementsAre(Area::None));
    EXPECT_NEAR(glm::distance(ballPosition(), Vec3{4, 0.16F, -21}), 0, 1e-3F);
    EXPECT_EQ(LevelManager::currShoots, 7);
}

TEST_F(Kick, FireballsAreArmedPutBackOfferedAndSpent) {
    DataSaver& player = startPlayer();
    openEmptyGoal();
    ShootAI& ball = pitch->ball;
    ball.Offer = world().create("Offer");
    ball.Offer->setActive(false);

    player.superShots = 2;
    // The second press puts the fireball back, so the stock is 2 again and the factor 1.
    ball.EnableSuperShoot();
    ball.EnableSuperShoot();
    EXPECT_EQ(player.superShots, 2);
    EXPECT_EQ(LevelManager::multiplicador(), 1);

    player.superShots = 1;
    ball.EnableSuperShoot();
    EXPECT_FALSE(ball.Offer->activeSelf());
    // With the last one armed, a further press shows the offer instead of putting it back. The
    // ball stays armed, as the score shows: an upper area's 50 times 3 is 150.
    ball.EnableSuperShoot();
    EXPECT_TRUE(ball.Offer->activeSelf());

    shootAt({0, 2, 0});
    untilNextTurn();
    EXPECT_EQ(LevelManager::totalGoals, 150);
    EXPECT_EQ(player.superShotsDone, 1);
    EXPECT_FALSE(LevelManager::SuperShoot);
}

TEST_F(Kick, EveryFourthKickAndEveryFireballSlowsDownButNeverUnpauses) {
    openEmptyGoal();
    std::vector<bool> slowed;
    for (int kick = 1; kick <= 8; ++kick) {
        moveBall(0, -20);
        if (kick == 2) pitch->ball.EnableSuperShoot();
        shootAt({3, 2, 0});
        untilVerdict();
        slowed.push_back(Time::scale() < 1);
    }
    // Kick 2 is slow because of the fireball, 4 and 8 because of the count. The fireball does not
    // restart that count, or the next slow kick would be the sixth.
    EXPECT_THAT(slowed, ElementsAre(false, true, false, true, false, false, false, true));

    runFrames(1);
    // The pause arrives while the eighth kick is still in slow motion. When that ends it must not
    // set the time running again.
    engine.post([] { Time::setScale(0); });
    runFrames(10);
    EXPECT_EQ(Time::scale(), 0);
}

TEST_F(Kick, TheBallStaysFramedWhenTheWindowChangesShape) {
    openEmptyGoal();
    for (const Size& screen : {Size{540, 1260}, Size{768, 1024}, Size{1280, 720}}) {
        Screen::resize(screen);
        runFrames(1);
        untilReady();
        // Fractions of the screen make the three shapes comparable, from tall to wide.
        const auto onScreen = [&](Vec3 point) { return Vec2{Camera::main()->worldToScreen(point)} / Vec2{screen}; };
        EXPECT_NEAR(onScreen(ballPosition()).y, 0.22F, 0.07F);
        EXPECT_LT(onScreen({3.66F, 2.44F, 0}).x, 0.95F);
    }
}

TEST_F(Kick, TheComputersPathEndsByAPostAndIsJudged) {
    openEmptyGoal();
    ShootAI& ball = pitch->ball;
    ball.willBeShootByUser = false;
    for (const Direction side : {Direction::Left, Direction::Right}) {
        moveBall(0, -20);
        ball.shoot(side, 0.5F, 1);
        // The path is stored from the goal backwards, so its first point is where the ball ends.
        const Vec3 end = ball._debugPath.front();
        EXPECT_NEAR(end.x, side == Direction::Left ? -3.375F : 3.375F, 0.076F);
        ASSERT_TRUE(runUntil([this] { return ballPosition().z > -0.3F; }, 3));
        EXPECT_LT(glm::distance(ballPosition(), end), 0.6F);
        EXPECT_TRUE(untilVerdict());
    }

    const Vec3 behindTheGoal[] = {{0, 1, -5}, {0, 2, -8}, {0, 0, -12}};
    // Beyond the goal end of the path, at z = -3, the first point is returned; beyond the far end,
    // at z = -20, a zero vector.
    EXPECT_EQ(findPointInPathAtZ(Ease::InOutCubic, behindTheGoal, 20, -3), behindTheGoal[0]);
    EXPECT_EQ(findPointInPathAtZ(Ease::InOutCubic, behindTheGoal, 20, -20), Vec3{});
}

class RecordedMatch final : public OnlineMatch {
public:
    std::vector<std::string> calls;

    Vec2 sharedSpot() const override { return {5, -22}; }
    bool boardIsUp() const override { return false; }
    bool IsMyTurn() const override { return true; }
    bool WaitingForPlayer() const override { return false; }
    void SendMouseBegin(Vec2 /*point*/) override { record("begin", true); }
    void SendMouseMove(Vec2 /*point*/) override { record("move", true); }
    void SendMouseEnd() override { record("end", false); }
    void PuntosMarcados(int points) override { calls.push_back(std::to_string(points)); }
    void EndTurn() override { calls.emplace_back("turn"); }

private:
    void record(const char* call, bool pending) {
        // Repeats in a row are kept once, so the list does not depend on how many samples a swipe
        // sends.
        if (calls.empty() || calls.back() != call) calls.emplace_back(call);
        EmulationPending = pending;
    }
};

TEST_F(Kick, OnlineTheSampledSwipeKicksAndTheStreakCountsOnlyInTheReport) {
    Ref<RecordedMatch> match;
    openEmptyGoal(Mode::FreeKick,
                  [&] { pitch->ball.mundialLMOnline = match = world().create("Match").add<RecordedMatch>(); });
    // openEmptyGoal asks for x = 0, but in a match the shared spot wins.
    EXPECT_NEAR(ballPosition().x, 5, 1e-3F);
    OnlineMatch::MultiplicadorOnline = 3;
    // Drops what opening the pitch has already recorded.
    match->calls.clear();

    // Each end of the stroke is held for 12 points, so sampling that skips some of them still sees
    // both.
    std::vector<Vec2> stroke(12, {0.5F, 0.18F});
    stroke.insert(stroke.end(), 12, {0.5F, 0.53F});
    swipe(stroke);
    untilNextTurn();
    // The report carries 25 * 3 = 75, while the local total keeps the plain 25.
    EXPECT_THAT(match->calls, ElementsAre("begin", "move", "end", "75", "turn"));
    EXPECT_EQ(LevelManager::totalGoals, 25);
}

TEST_F(Kick, AGoalIsHeardOnOneSourceEachAndNothingInTheBackground) {
    openEmptyGoal();
    shootAt({3, 2, 0});
    untilVerdict();
    SoundManager& sounds = *SoundManager::share;
    const Ref<Object> cheer = sounds.object().find("Crowd_Goal");
    EXPECT_TRUE(sounds.object().find("Ball_Hit_Goal_Extra"));
    EXPECT_FALSE(sounds.object().find("Ball_Hit_Goal"));
    // Playing the sound again must reuse the source found above instead of adding another.
    EXPECT_EQ(cheer, &sounds.playSoundSFX(SOUND_NAME::Crowd_Goal).object());

    engine.enterBackground();
    EXPECT_TRUE(cheer->require<AudioSource>().mute);
    engine.leaveBackground(1);
    EXPECT_FALSE(cheer->require<AudioSource>().mute);

    const AudioSource* first = sounds.playSoundBackGround(SOUND_NAME::BG_Crowd);
    // Null says that this background is already playing. Asking for None is the way to stop it.
    EXPECT_EQ(sounds.playSoundBackGround(SOUND_NAME::BG_Crowd), nullptr);
    sounds.playSoundBackGround(SOUND_NAME::None);
    EXPECT_FALSE(first->isPlaying());
}

} // namespace

} // namespace tc
