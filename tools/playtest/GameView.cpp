#include "GameView.h"

#include "PlayerView.h"

#include "engine/core/Fault.h"
#include "platform/device/Device.h"

#include <nlohmann/json.hpp>

namespace tc {

Json describeGame() {
    return {{"scene", scenes().activeName()},
            {"time", Time::real()},
            {"player", describePlayer()},
            {"prefs", describePreferences()}};
}

bool playerCanKick() { return false; }

void setNetwork(bool reachable) { device().setReachable(reachable); }

void openScene(Driver& driver, const std::string& name) {
    if (!scenes().exists(name)) throw FatalError{"--scene: there is no scene named \"" + name + "\""};
    startUp(driver);
    if (name == scenes().activeName()) return;
    scenes().load(name);
    driver.runFrame();
}

void openLevel(Driver& /*driver*/, int level) {
    throw FatalError{"--level: there is no level " + std::to_string(level)};
}

} // namespace tc
