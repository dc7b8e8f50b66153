/*
 * Derives level, mission and coin hints from the saved state without storing anything, except that
 * reconcileShotCounts corrects the state in place.
 */
#include "game/home/menus/Progress.h"

#include "game/core/DataSaver.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace tc {

int nextLevelOf(const PlayerState& player) {
    const auto stage = static_cast<std::size_t>(player.currentStage);
    if (stage >= player.passedLevelsStars.size()) return 0;
    // A checkpoint whose stars were traded for hearts is played again from its first level.
    const std::vector<int>& stars = player.passedLevelsStars[stage];
    // The search skips index 0. Stars {0, 3, 2, 0} give 3, a fully played stage gives the list's
    // size, and an empty list gives 0.
    const auto unplayed = std::find_if(stars.begin() + std::min<std::ptrdiff_t>(1, std::ssize(stars)), stars.end(),
                                       [](int got) { return got <= 0; });
    return static_cast<int>(unplayed - stars.begin());
}

bool missionComplete(const DataSaver& player) {
    const auto mission = static_cast<std::size_t>(player.currMission);
    // The bounds test comes first, so an index past the last mission is never read.
    return mission < player.missionReqs.size() && player.missionReqs[mission] <= player.currMissionCounter;
}

std::string percentage(int part, int whole) {
    return fmt::format("{:.0f}%", whole > 0 ? std::nearbyint(100.0 * part / whole) : 0.0);
}

void reconcileShotCounts(PlayerState& player) {
    // With 8 goals, 5 shots and 6 corner goals, goals become max(min(8, 5), 6) = 6, and shots then
    // rise to 6. Shots must come second, as they use the corrected goals.
    player.totalGoals = std::max(std::min(player.totalGoals, player.totalShoots), player.topCornerGoals);
    player.totalShoots = std::max(player.totalShoots, player.totalGoals);
}

bool hoardsCoins(float coins, int completedLevels) {
    struct Hoard {
        float coins;
        int beforeLevel;
    };
    constexpr std::array<Hoard, 6> kHoards{{{1000, 12}, {1500, 30}, {2000, 50}, {3000, 70}, {4000, 90}, {5000, 108}}};
    // One matching pair is enough: 1600 coins at level 20 match {1500, 30}, but at level 40 they
    // match none.
    return completedLevels >= 6 && std::ranges::any_of(kHoards, [&](const Hoard& hoard) {
               return coins >= hoard.coins && completedLevels < hoard.beforeLevel;
           });
}

} // namespace tc
