/*
 * Builds a pitch for a test to play on, steps it frame by frame and records what it announces. A
 * test calls open first, because that fills the optional that the ball helpers read; then it waits
 * for the ball, kicks, and looks at the verdicts and turns. The level's settings are static and
 * would leak into the next test, so they are reset both before and after each one.
 */
#pragma once

#include "engine/input/Input.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "game/career/LevelManager.h"
#include "game/shooting/ball/ShootAI.h"
#include "game/shooting/judge/GoalDetermine.h"
#include "game/shooting/turns/DemoShoot.h"
#include "scenes/pitch/Pitch.h"
#include "support/PlayerTest.h"

namespace tc {

/// A pitch with no level on it, and a record of its verdicts and turns.
class PitchTest : public PlayerTest {
protected:
    using Mode = LevelManager::GameMode;

    PitchTest() {
        GoalDetermine::EventFinishShoot.subscribe(listener_, [this](bool, Area area) { verdicts.push_back(area); });
        Shoot::EventDidPrepareNewTurn.subscribe(listener_, [this] { ++turns; });
        forgetLevel();
    }
    ~PitchTest() override { forgetLevel(); }

    /// `wire` can hand the pitch a mode's controller before anything has started.
    void open(Mode mode = Mode::FreeKick, const std::function<void()>& wire = {}) {
        LevelManager::LevelGameMode = mode;
        scenes().define("Pitch", [&](World& world) {
            pitch.emplace(buildPitch(world));
            if (wire) wire();
        });
        scenes().load("Pitch");
        runFrames(2);
    }

    bool runUntil(const std::function<bool()>& condition, float limit = 12) {
        // The limit is game time, not real time: 12 seconds are about 720 frames at the usual
        // rate. A condition that already holds costs no frame.
        for (float left = limit; left > 0 && !condition(); left -= frameSeconds) engine.runFrame(frameSeconds);
        return condition();
    }
    bool untilReady() {
        return runUntil([this] { return pitch->ball.awaitsKick() && !pitch->ball.dollying(); });
    }
    bool untilNextTurn() {
        // The count is copied at the call, so only a turn prepared from now on ends the wait.
        return runUntil([this, before = turns] { return turns > before; });
    }
    void moveBall(float x, float z) {
        pitch->turns.ResetAt(x, z);
        untilReady();
    }

    /// A frame for each point, in fractions of the screen.
    void swipe(const std::vector<Vec2>& points) {
        // The first point, told by its address, presses, and the rest move. Two points take three
        // frames, the last one for the release.
        for (const Vec2& point : points) {
            (&point == points.data() ? Input::reportPress : Input::reportMove)(point* Vec2{Screen::size()});
            engine.runFrame(frameSeconds);
        }
        Input::reportRelease();
        engine.runFrame(frameSeconds);
    }

    /// Kicks, and then puts the ball just short of `point`, on its way there.
    void shootAt(Vec3 point) {
        untilReady();
        swipe({{0.5F, 0.2F}, {0.5F, 0.4F}});
        // The swipe only sets the ball going; its place and course are then replaced. Heading
        // along +z towards z = 10, it restarts from 9.5 at its own forward speed, with no drift
        // sideways.
        pitch->ball.object().setPosition(point - heading() * 0.5F);
        pitch->ball._ball->velocity = heading() * pitch->ball._zVelocity;
    }

    Vec3 heading() const { return pitch->ball.object().parent()->forward(); }
    Vec3 ballPosition() const { return pitch->ball.object().position(); }

    std::optional<Pitch> pitch;
    /// `None` is a miss.
    std::vector<Area> verdicts;
    int turns = 0;
    float frameSeconds = 1.0F / 60;

private:
    static void forgetLevel() {
        using Level = LevelManager;
        Level::LevelGameMode = Mode::FreeKick;
        Level::Timer = Level::PointsOrGoals = true;
        Level::Tournament = Level::SuperShoot = Level::gameDone = Level::Paused = false;
        Level::shouldreset = Level::noSeLoQueHago = Level::Ruleta = false;
        Level::totalGoals = 0;
        Level::ballMultiplicator = Level::_multiplicador = 1;
        OnlineMatch::MultiplicadorOnline = 1;
    }

    // Both subscriptions hang on this. Declared last, it is destroyed first, before the verdicts
    // that a callback writes to.
    Lifetime listener_;
};

} // namespace tc
