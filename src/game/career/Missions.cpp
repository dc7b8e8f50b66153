/*
 * Loads the missions once, checks them, and offers them as a list, as targets by mission number
 * and as a range test.
 */
#include "game/career/Missions.h"

#include "engine/assets/Table.h"

namespace tc {

namespace {

constexpr int kMissionCount = 14;
constexpr int kUnreachable = std::numeric_limits<int>::max();

std::vector<Mission> readMissions() {
    const Table table = Table::load("missions");
    table.expectRows(kMissionCount);
    std::vector<Mission> missions;
    for (const Table::Row& row : table) {
        missions.push_back({row.integer("target", 1), row.integer("reward", 0), row.text("icon")});
        if (missions.back().reward % 20 != 0) row.fail("the reward must be a multiple of 20");
    }
    return missions;
}

} // namespace

const std::vector<Mission>& missionTable() {
    static const std::vector<Mission> missions = readMissions();
    return missions;
}

std::vector<int> missionRequirements() {
    // The two sentinels let a mission's number serve as the index: 14 missions give 16 entries,
    // with entries 0 and 15 out of reach.
    std::vector<int> targets{kUnreachable};
    for (const Mission& mission : missionTable()) targets.push_back(mission.target);
    targets.push_back(kUnreachable);
    return targets;
}

bool missionExists(int mission) { return mission >= 1 && mission <= kMissionCount; }

} // namespace tc
