// Plays the game by commands, one line in and one line of JSON out. `docs/playtest.md` lists them.
#pragma once

#include "MixRecorder.h"

#include "app/Game.h"

#include <nlohmann/json_fwd.hpp>

#include <chrono>
#include <functional>

namespace tc {

using Json = nlohmann::ordered_json;

struct Pacing {
    int framesPerSecond = 60;
    bool byWallClock = false;
};

/// A command that cannot be carried out. The game goes on.
class Refusal : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Driver {
public:
    /// With a `mixFile`, it hears the game and writes what it heard there.
    Driver(Game& game, Pacing pacing, const std::string& mixFile = {});

    std::string answer(const std::string& line);

    void runFrame();
    void runFor(double seconds);
    /// False when `seconds` pass first.
    bool runUntil(double seconds, const std::function<bool()>& condition);
    /// Points are fractions of the screen.
    void press(Vec2 point);
    void tap(const std::string& path);

    /// Told of every frame as it ends, with its milliseconds by the wall clock.
    std::function<void(double)> onFrameEnded;

private:
    class Words;

    Json carryOut(Words words);
    void until(Words words);
    void swipe(Words words);
    Json shot(const std::string& file);

    Game& game_;
    Pacing pacing_;
    std::chrono::steady_clock::time_point nextFrameDue_;
    std::optional<MixRecorder> recorder_;
};

} // namespace tc
