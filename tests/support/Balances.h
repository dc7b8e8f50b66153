/*
 * Lets a test see what a running game holds and what it has reported. Balances are snapshots of
 * the game's state, to be subtracted and compared, while the event helpers read the whole
 * analytics file again at each call and pick from it line by line.
 */
#pragma once

#include "client/Playtest.h"
#include "client/ScratchFolder.h"

#include <sstream>

namespace tc {

// A difference may be negative: 20 coins before and 5 after, taken as after minus before, give
// -15.
struct Balances {
    int diamonds = 0;
    int hearts = 0;
    int fireballs = 0;
    int coins = 0;

    bool operator==(const Balances&) const = default;
    Balances operator-(const Balances& other) const {
        return {diamonds - other.diamonds, hearts - other.hearts, fireballs - other.fireballs, coins - other.coins};
    }
    friend std::ostream& operator<<(std::ostream& stream, const Balances& each) {
        return stream << each.diamonds << " diamonds, " << each.hearts << " hearts, " << each.fireballs
                      << " fireballs, " << each.coins << " coins";
    }
};

// The state's name for fireballs is superShots. The braces fill the fields by position, so a new
// order in Balances needs the same order here.
inline Balances balancesOf(Playtest& game) {
    const Json player = game.state()["player"];
    return {player["diamonds"], player["hearts"], player["superShots"], player["coins"]};
}

/// The parameters of each analytics event of this name, oldest first.
inline std::vector<Json> eventsNamed(const ScratchFolder& data, const std::string& name) {
    std::vector<Json> events;
    std::istringstream file{data.read("analytics.jsonl")};
    for (std::string line; std::getline(file, line);) {
        const Json event = Json::parse(line);
        if (event["event"] == name) events.push_back(event["parameters"]);
    }
    return events;
}

/// The name of each analytics event whose name starts so, oldest first.
inline std::vector<std::string> eventsStarting(const ScratchFolder& data, std::string_view prefix) {
    std::vector<std::string> names;
    std::istringstream file{data.read("analytics.jsonl")};
    for (std::string line; std::getline(file, line);) {
        const std::string name = Json::parse(line)["event"];
        if (name.starts_with(prefix)) names.push_back(name);
    }
    return names;
}

/// Each screen that analytics was told of, oldest first.
inline std::vector<std::string> screensShown(const ScratchFolder& data) {
    std::vector<std::string> screens;
    std::istringstream file{data.read("analytics.jsonl")};
    for (std::string line; std::getline(file, line);) {
        const Json event = Json::parse(line);
        // The screen stands beside the event's name, not among its parameters.
        if (event["event"] == "screen_view") screens.push_back(event["screen"]);
    }
    return screens;
}

/// A nervous finger: taps the button, and at once the same spot again.
inline void doubleTap(Playtest& game, const std::string& path) {
    // Read before the first tap, which may move or remove the button; the second goes to the old
    // spot, whatever is there by then.
    const Json screen = game.run("ui");
    game.run("tap " + path);
    for (const Json& button : screen["buttons"]) {
        if (!button["path"].get<std::string>().ends_with(path)) continue;
        const std::vector<double> rect = button["rect"];
        // The middle of the button: a rect of 100, 40, 60, 20 is pressed at 130, 50.
        game.run("press {} {}", rect[0] + rect[2] / 2, rect[1] + rect[3] / 2);
    }
}

} // namespace tc
