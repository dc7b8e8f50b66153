// The missions, which the player completes one after the other. They count from 1.
#pragma once

#include <string>
#include <vector>

namespace tc {

struct Mission {
    int target = 0;
    int reward = 0;
    std::string icon;
};

/// Mission n is entry n - 1.
const std::vector<Mission>& missionTable();

/// Each mission's target by its number. Entry 0 and the entry after the last mission can never be reached.
std::vector<int> missionRequirements();

/// False once every mission has been collected.
bool missionExists(int mission);

} // namespace tc
