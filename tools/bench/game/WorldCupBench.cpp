// The offline World Cup: its screen over "Home", and its match.
#include "BenchGame.h"

#include "engine/core/Log.h"
#include "game/core/DataSaver.h"
#include "game/home/menus/MainMenuSelect.h"
#include "game/worldcup/GameManager.h"
#include "game/worldcup/offline/GroupStage.h"
#include "platform/device/Preferences.h"

namespace tc {

namespace {

void groupTablesDrawn(benchmark::State& state) {
    const log::Capture quiet;
    BenchGame game;
    // BenchGame has waited for the save to load, so the instance is there.
    DataSaver::instance->passedLevelsStars.front() = {3, 3, 3, 3};
    gameManager().Empezar();
    startTournament(gameManager().dataMundial);
    GameManager::SaveDataMundial();
    game.open("Home");
    world().root().getInChildren<MainMenuSelect>()->ModoMundial();
    // A second of game time for the screen to open, then one draw, both before the timed loop
    // starts.
    game.runFrames(60);
    game.draw(state);
    for ([[maybe_unused]] auto frame : state) {
        game.runFrames();
        game.draw(state);
    }
}

void worldCupMatchBuild(benchmark::State& state) {
    const log::Capture quiet;
    BenchGame game;
    for ([[maybe_unused]] auto build : state) {
        // Removed before each load, so that no build finds what an earlier one may have stored
        // under this key. The removal is timed along with the build.
        prefs().remove(GameManager::kMatchKey);
        game.open("LevelMundial");
    }
}

BENCHMARK(groupTablesDrawn)->Iterations(60)->Unit(benchmark::kMillisecond);
BENCHMARK(worldCupMatchBuild)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace tc
