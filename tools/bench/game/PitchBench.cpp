// The pitch in its heaviest modes. A frame may take 0.5 ms without drawing, 100 draw calls and 80,000 triangles.
#include "../Samples.h"
#include "BenchGame.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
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

    /// One frame, with the finger where the stroke has got to; its milliseconds.
    double playFrame() {
        if (strokeFrame_ == 0 && Shoot::share->awaitsKick() && !Shoot::share->dollying()) strokeFrame_ = 1;
        if (strokeFrame_ > 0) moveFinger();
        const double began = steadyMilliseconds();
        game.runFrames();
        LevelManager::shouldreset = false;
        return steadyMilliseconds() - began;
    }

    log::Capture quiet;
    BenchGame game;

private:
    static constexpr int kStrokeFrames = 12;

    void moveFinger() {
        const Vec2 from{0.5F, 0.18F};
        const Vec2 to{0.56F, 0.63F};
        if (strokeFrame_ > kStrokeFrames + 1) {
            Input::reportRelease();
            strokeFrame_ = 0;
            return;
        }
        const float done = static_cast<float>(strokeFrame_ - 1) / static_cast<float>(kStrokeFrames);
        const Vec2 at = lerp(from, to, done) * Vec2{Screen::size()};
        strokeFrame_ == 1 ? Input::reportPress(at) : Input::reportMove(at);
        ++strokeFrame_;
    }

    /// 0 while the finger is off the screen.
    int strokeFrame_ = 0;
};

/// The mean hides the frames that do most: a kick, a new turn, a wall going up. So the slowest are counted too.
void pitchFrame(benchmark::State& state, Mode mode) {
    PitchBench pitch{mode};
    std::vector<double> frames;
    for ([[maybe_unused]] auto frame : state) frames.push_back(pitch.playFrame());
    state.counters["p99ms"] = percentile(frames, 0.99);
    state.counters["slowestMs"] = std::ranges::max(frames);
}

void pitchFrameDrawn(benchmark::State& state, Mode mode) {
    PitchBench pitch{mode};
    pitch.game.draw(state);
    for ([[maybe_unused]] auto frame : state) {
        pitch.playFrame();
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
