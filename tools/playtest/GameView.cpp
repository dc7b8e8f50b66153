#include "GameView.h"

#include "engine/core/Fault.h"

#include <nlohmann/json.hpp>

namespace tc {

Json describeGame() { return {{"scene", scenes().activeName()}, {"time", Time::real()}}; }

bool playerCanKick() { return false; }

void setNetwork(bool /*reachable*/) {}

void openScene(Driver& driver, const std::string& name) {
    if (!scenes().exists(name)) throw FatalError{"--scene: there is no scene named \"" + name + "\""};
    scenes().load(name);
    driver.runFrame();
}

void openLevel(Driver& /*driver*/, int level) {
    throw FatalError{"--level: there is no level " + std::to_string(level)};
}

} // namespace tc
