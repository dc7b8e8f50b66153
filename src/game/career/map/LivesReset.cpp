/*
 * Holds the offered reset until the player confirms it, then rewinds progress, refills the hearts
 * and reloads the scene. ResetLives has to come first, as Confirmed works from what it stored.
 */
#include "game/career/map/LivesReset.h"

#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "game/career/Progress.h"
#include "game/core/DataSaver.h"
#include "game/home/menus/TopBarControl.h"

namespace tc {

void LivesReset::ResetLives(std::vector<int> levels, int firstLevel) {
    LevelsToReset = std::move(levels);
    checkPointint = firstLevel;
}

void LivesReset::Confirmed() const {
    DataSaver& player = *DataSaver::instance;
    // A first level of 11 leaves 10 completed, so 11 is the next to play.
    player.completedLevels = checkPointint - 1;
    for (const int level : LevelsToReset) {
        // Levels past the end of the list have no stars to clear.
        if (level < std::ssize(stageStars())) stageStars().at(level) = 0;
    }
    // A player who holds more than the maximum keeps the surplus.
    if (player.hearts < player.maxHearts) {
        log::info("MAx hearts");
        player.hearts = player.maxHearts;
    }
    player.heartsChanged();
    TopBarControl::UpdateTopBar(true);
    player.SaveData();
    scenes().load(scenes().activeName());
}

} // namespace tc
