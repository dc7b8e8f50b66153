// A careless player: taps whatever can be tapped, swipes at the ball, presses back, leaves the game in the background,
// loses the network and now and then closes the game or pulls the plug, and watches for what must never happen.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tc {

struct MonkeyRun {
    std::uint32_t seed = 1;
    int actions = 300;
    /// A player well into the career, with money to spend, instead of a new game.
    bool richSave = false;
    /// This many actions in a row on a screen with nothing to tap and no ball to kick is a dead end.
    int deadEnd = 40;
    /// Prints each action as it is taken.
    bool verbose = false;
};

struct MonkeyReport {
    int actions = 0;
    int restarts = 0;
    int taps = 0;
    int swipes = 0;
    std::vector<std::string> scenes;
    /// Each thing that must never happen, with the actions that led to it.
    std::vector<std::string> faults;
};

MonkeyReport runMonkey(const MonkeyRun& run);

} // namespace tc
