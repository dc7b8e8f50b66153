/*
 * Defines scenes that hold just a pitch, set up for one kind of practice. `definePracticePitches`
 * registers a builder per row of `kPractices`, plus "PitchKeeping", where the user moves the
 * keeper. Each builder first sets the static state of `LevelManager`, then builds the pitch and
 * adds a `Coach`. From then on the `Coach` stands in for a level: it answers `shouldreset` and
 * carries out typed orders.
 */
#include "PracticePitch.h"

#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "game/career/LevelManager.h"
#include "game/shooting/camera/SwitchCamera.h"
#include "game/shooting/keeper/DemoGoalKeeper.h"
#include "game/shooting/keeper/GoalKeeper.h"
#include "game/shooting/keeper/GoalKeeperHorizontalFly.h"
#include "game/shooting/keeper/GoalKeeperLevel.h"
#include "game/shooting/targets/DianaScript.h"
#include "game/shooting/targets/GoalSpotMode.h"
#include "game/shooting/turns/DemoShoot.h"
#include "game/shooting/turns/DemoShootAI.h"
#include "scenes/pitch/Pitch.h"

#include <sstream>

namespace tc {

namespace {

using Mode = LevelManager::GameMode;

// One row per scene; the two switches default to off, so most rows name only a scene and a mode.
struct Practice {
    const char* scene;
    Mode mode;
    bool movingBoard = false;
    bool computerKicks = false;
};

constexpr Practice kPractices[] = {
    {"Pitch", Mode::FreeKick},
    {"PitchPenalty", Mode::Penalti},
    {"PitchPosts", Mode::Palo},
    {"PitchBoard", Mode::Diana},
    {"PitchMovingBoard", Mode::Diana, true},
    {"PitchHoops", Mode::Circles},
    {"PitchBoxes", Mode::BoxTakeDown},
    {"PitchSteelWall", Mode::GoalSpot},
    {"PitchComputer", Mode::FreeKick, false, true},
};

/// Sets the field for each kick, as a level would, and takes typed orders: "spot X Z", "wall 0|1",
/// "behind 0|1" and
/// "keeper LEVEL", where -1 sends him off.
class Coach final : public Component {
public:
    explicit Coach(const Pitch& pitch) : pitch_(pitch) {}

private:
    void update() override {
        // Orders come before the test of `shouldreset`, so they are obeyed in frames without a
        // reset too.
        if (!Input::typed().empty()) obey(Input::typed());
        if (!LevelManager::shouldreset) return;
        pitch_.targets.board.ResetPosOrAnim();
        pitch_.targets.steelWall.ResetWall();
        // Clearing `shouldreset` makes each request count once; left set, the board and the wall
        // would be reset every frame.
        LevelManager::shouldreset = LevelManager::shooting = false;
    }

    // A number left out reads as 0, so "wall" alone means "wall 0" and "keeper" alone means level
    // 0. An unknown order does nothing.
    void obey(const std::string& line) const {
        std::istringstream words{line};
        std::string order;
        float first = 0;
        float second = 0;
        words >> order >> first >> second;
        // Handed to `turns` to run by itself, so the numbers are captured by value: `first` and
        // `second` are gone once `obey` returns.
        if (order == "spot") pitch_.turns.after(0, [this, first, second] { pitch_.turns.ResetAt(first, second); });
        if (order == "keeper") setKeeper(roundToInt(first));
        if (order == "behind") SwitchCamera::share->setIsFront(first == 0);
        if (order == "wall") pitch_.turns.setIsWallKick(first != 0);
    }

    // Any negative level sends him off and leaves his level alone. Otherwise he is switched on
    // first and then given the level.
    void setKeeper(int level) const {
        pitch_.keeper.object.setActive(level >= 0);
        if (level >= 0) GoalKeeperLevel::share->setLevel(level);
    }

    // A copy, because the `Pitch` in the builders is a local that ends with them.
    Pitch pitch_;
};

void buildPractice(World& world, const Practice& practice) {
    // Static state outlives a scene, so it is set anew here, before `buildPitch`, lest the last
    // scene's mode still hold while the pitch is built.
    LevelManager::LevelGameMode = practice.mode;
    LevelManager::totalGoals = 0;
    LevelManager::setMultiplicador(1);
    const Pitch pitch = buildPitch(world, {.backCamera = true});
    if (practice.computerKicks) world.create("Computer").add<DemoShootAI>();
    pitch.targets.board.DianaMobil = practice.movingBoard;
    world.create("Coach").add<Coach>(pitch);
}

/// A finger held on either half of the screen walks the keeper that way.
class KeeperSteering final : public Component {
    void lateUpdate() override {
        GoalKeeperHorizontalFly& keeper = *GoalKeeperHorizontalFly::share;
        // Input counts only while he is on his feet, so a dive isn't disturbed. On a screen 1280
        // wide, a finger at 900 is past 640 and calls `MoveGKToLeft`; one at exactly 640 calls
        // `MoveGKToRight`.
        if (!Input::held() || !isOnHisFeet(keeper.object().require<Animator>())) return;
        // Seen from behind the goal, -x is on the right.
        Input::position().x > Screen::width() / 2 ? keeper.MoveGKToLeft() : keeper.MoveGKToRight();
    }
};

void buildKeeping(World& world) {
    LevelManager::LevelGameMode = Mode::FreeKick;
    LevelManager::setMultiplicador(1);
    const Pitch pitch = buildPitch(world, {.backCamera = true});
    Object& coach = world.create("Coach");
    // Also books each new kick, so the distance shown is the kick's and not the flying ball's.
    coach.add<Coach>(pitch);
    coach.add<DemoGoalKeeper>();
    coach.add<KeeperSteering>();
}

} // namespace

void definePracticePitches(Scenes& scenes) {
    scenes.define("PitchKeeping", buildKeeping);
    for (const Practice& each : kPractices) {
        // Capturing `each` by reference holds because `kPractices` has static storage; the builder
        // runs long after this loop.
        scenes.define(each.scene, [&each](World& world) { buildPractice(world, each); });
    }
}

} // namespace tc
