/*
 * Runs the game inside the benchmark's own process, each frame a sixtieth of a second of game time
 * however long it really takes. Construction steps frames until the save is loaded, so callers may
 * use DataSaver at once. After that the game advances only as the caller opens scenes, swipes or
 * runs frames.
 */
#include "BenchGame.h"

#include "engine/input/Input.h"
#include "game/core/DataSaver.h"
#include "platform/device/Preferences.h"

namespace tc {

namespace {

LaunchOptions launchIn(const ScratchFolder& data) {
    LaunchOptions options{.language = "English", .offline = true, .virtualClock = true};
    options.settings.dataFolder = data.path();
    return options;
}

void keepMost(benchmark::Counter& counter, int value) { counter.value = std::max<double>(counter.value, value); }

} // namespace

BenchGame::BenchGame() : game_(launchIn(data_)) {
    constexpr int kPatience = 60 * 60;
    prefs().setInt("GDPR", 1);
    for (int frame = 0; !DataSaver::instance || !DataSaver::instance->IsDataLoaded(); ++frame) {
        if (frame == kPatience) throw std::runtime_error{"the game did not start"};
        runFrames();
    }
}

void BenchGame::open(const std::string& scene) {
    scenes().load(scene);
    runFrames();
}

void BenchGame::runFrames(int count) {
    for (int frame = 0; frame < count; ++frame) game_.engine().runFrame(1.0 / 60);
}

void BenchGame::swipe(Vec2 from, Vec2 to, int frames) {
    const Vec2 screen{Screen::size()};
    Input::reportPress(from * screen);
    runFrames();
    // Starts at 1, as the press was already at `from`. With 4 frames the finger is at 1/4, 2/4,
    // 3/4 and then exactly at `to`.
    for (int frame = 1; frame <= frames; ++frame) {
        Input::reportMove(lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)) * screen);
        runFrames();
    }
    // No frame is run after the release, so it is left to the caller's next one.
    Input::reportRelease();
}

void BenchGame::draw(benchmark::State& state) {
    benchmark::DoNotOptimize(game_.engine().capture());
    const DrawStats stats = game_.engine().drawStats();
    keepMost(state.counters["drawCalls"], stats.drawCalls);
    keepMost(state.counters["triangles"], stats.triangles);
}

} // namespace tc
