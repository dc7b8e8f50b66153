// The whole game in this process, for a benchmark to drive a frame at a time.
// To add a benchmark, add a .cpp file to this folder.
#pragma once

#include "app/Game.h"
#include "client/ScratchFolder.h"

#include <benchmark/benchmark.h>

namespace tc {

class BenchGame {
public:
    /// A new player's game, past its start-up and on "Home".
    BenchGame();

    /// Leaves the scene built, and its first frame run.
    void open(const std::string& scene);
    void runFrames(int count = 1);
    /// A finger along a straight line, in fractions of the screen.
    void swipe(Vec2 from, Vec2 to, int frames);
    /// Draws the frame, and keeps the most draw calls and triangles seen so far as the benchmark's counters.
    void draw(benchmark::State& state);

private:
    ScratchFolder data_;
    Game game_;
};

} // namespace tc
