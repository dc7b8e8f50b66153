/*
 * Writes the player's saved counts into the page's texts each time it is enabled. Some lines are
 * plain numbers, some add their share of all shots, and others show how much of a total is done.
 */
#include "game/home/menus/StatisticsScript.h"

#include "engine/ui/Text.h"
#include "game/core/DataSaver.h"
#include "game/home/menus/Progress.h"

#include <fmt/core.h>

namespace tc {

namespace {

/// The wardrobe's items in this state or a better one.
int countItems(const PlayerState::Lists& equipments, int lowestState) {
    int count = 0;
    for (const auto& category : equipments) {
        for (const int state : category) count += state >= lowestState ? 1 : 0;
    }
    return count;
}

} // namespace

void StatisticsScript::onEnable() {
    DataSaver& player = *DataSaver::instance;
    // Comes first, since the lines below read the counts of the player it is given.
    reconcileShotCounts(player);
    Texts[kShots]->text = std::to_string(player.totalShoots);
    showShareOfShots(kGoals, player.totalGoals);
    showShareOfShots(kCorners, player.topCornerGoals);
    showShareOfShots(kPosts, player.poleHits);
    Texts[kStreak]->text = std::to_string(player.bestGoalStreak);
    Texts[kDistance]->text = fmt::format("{} m", player.maxDistGoal);
    Texts[kFireballs]->text = std::to_string(player.superShotsDone);
    // The current mission is not done yet: on mission 5 the line shows 4. The clamp keeps it
    // between 0 and the total.
    showProgress(kMissions, std::clamp(player.currMission - 1, 0, TotalMissions), TotalMissions);
    // Items in a state below kLocked count neither as owned nor towards the total.
    showProgress(kItems, countItems(player.equipments, PlayerState::kUnlocked),
                 countItems(player.equipments, PlayerState::kLocked));
    showProgress(kLevels, player.completedLevels, TotalLevels);
}

void StatisticsScript::showShareOfShots(Line line, int count) const {
    Texts.at(line)->text = std::to_string(count);
    // A count of 0 leaves its share blank.
    Percents.at(line)->text = count == 0 ? "" : percentage(count, DataSaver::instance->totalShoots);
}

void StatisticsScript::showProgress(Line line, int done, int total) const {
    Texts.at(line)->text = fmt::format("{}/{}", done, total);
    Percents.at(line)->text = percentage(done, total);
}

} // namespace tc
