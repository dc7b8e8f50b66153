// The pitch in its heaviest modes. A frame may take 0.5 ms without drawing, 100 draw calls and 80,000 triangles.
#include "BenchGame.h"

#include "engine/core/Log.h"
#include "game/career/LevelManager.h"
#include "game/shooting/ball/Shoot.h"
#include "game/shooting/turns/DemoShoot.h"
#include "scenes/pitch/Pitch.h"

namespace tc {

namespace {

using Mode = LevelManager::GameMode;

/// Plays kick after kick from in front of the goal, where the wall has the most men.
class PitchBench {
public:
    explicit PitchBench(Mode mode) {
        scenes().define("Pitch", [mode](World& world) {
            LevelManager::LevelGameMode = mode;
            buildPitch(world).turns._isWallKick = mode != Mode::BoxTakeDown && mode != Mode::GoalSpot;
        });
        game.open("Pitch");
        Shoot::share->_distanceMinX = Shoot::share->_distanceMaxX = 0;
        DemoShoot::share->Reset(true);
    }

    void playFrame(benchmark::State& state) {
        if (Shoot::share->awaitsKick() && !Shoot::share->dollying()) {
            state.PauseTiming();
            game.swipe({0.5F, 0.18F}, {0.56F, 0.63F}, 12);
            state.ResumeTiming();
        }
        game.runFrames();
        LevelManager::shouldreset = false;
    }

    log::Capture quiet;
    BenchGame game;
};

void pitchFrame(benchmark::State& state, Mode mode) {
    PitchBench pitch{mode};
    for ([[maybe_unused]] auto frame : state) pitch.playFrame(state);
}

void pitchFrameDrawn(benchmark::State& state, Mode mode) {
    PitchBench pitch{mode};
    pitch.game.draw(state);
    for ([[maybe_unused]] auto frame : state) {
        pitch.playFrame(state);
        pitch.game.draw(state);
    }
}

void pitchBuild(benchmark::State& state) {
    PitchBench pitch{Mode::FreeKick};
    for ([[maybe_unused]] auto build : state) pitch.game.open("Pitch");
}

[[maybe_unused]] const bool kRegistered = [] {
    constexpr int kTurnFrames = 240;
    const std::pair<std::string, Mode> modes[] = {
        {"wall", Mode::FreeKick}, {"hoops", Mode::Circles}, {"boxes", Mode::BoxTakeDown}, {"steel", Mode::GoalSpot}};
    for (const auto& [name, mode] : modes) {
        benchmark::RegisterBenchmark(("pitchFrame/" + name).c_str(), pitchFrame, mode)
            ->Iterations(4L * kTurnFrames)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("pitchFrameDrawn/" + name).c_str(), pitchFrameDrawn, mode)
            ->Iterations(kTurnFrames)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

BENCHMARK(pitchBuild)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace tc
