/*
 * Connects the driver's commands to the football game: it gathers the state, says whether a kick
 * is possible and jumps to a scene or level. The two jumps go through startUp() first and run a
 * frame after each load, so the caller gets the driver back with the new scene already run once.
 */
#include "GameView.h"

#include "PitchView.h"
#include "PlayerView.h"

#include "engine/core/Fault.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/career/LevelSystem.h"
#include "game/shooting/ball/Shoot.h"
#include "platform/device/Device.h"

#include <nlohmann/json.hpp>

namespace tc {

Json describeGame() {
    Json game{{"scene", scenes().activeName()},
              {"time", Time::real()},
              {"player", describePlayer()},
              {"level", describeLevel()},
              {"prefs", describePreferences()}};
    // Merged at the top level, so the pitch's entries stand beside "scene" and "player".
    game.update(describePitch());
    return game;
}

bool playerCanKick() {
    if (world().suspended() || !Shoot::share || !Shoot::share->awaitsKick() || Shoot::share->dollying()) return false;
    // Not while a window lies over the ball.
    const Camera* camera = Camera::main();
    // The ball's place is taken from world to screen to canvas, and nothing on the canvas may be
    // hit there.
    return camera && !Canvas::objectAt(Canvas::screenToWorld(camera->worldToScreen(Shoot::share->object().position())));
}

void setNetwork(bool reachable) { device().setReachable(reachable); }

void openScene(Driver& driver, const std::string& name) {
    if (!scenes().exists(name)) throw FatalError{"--scene: there is no scene named \"" + name + "\""};
    startUp(driver);
    if (name == scenes().activeName()) return;
    scenes().load(name);
    driver.runFrame();
}

void openLevel(Driver& driver, int level) {
    if (level > kLevelsPerStage) throw FatalError{"--level: there is no level " + std::to_string(level)};
    // The level is chosen on an object found in Home, so Home must be open first, and the choice
    // made before Level1 loads.
    openScene(driver, "Home");
    const Ref<Object> map = world().find("Levels");
    map->require<LevelSystem>().chooseLevel(level);
    scenes().load("Level1");
    driver.runFrame();
}

} // namespace tc
