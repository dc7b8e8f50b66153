#include "game/career/map/TrainingScript.h"

#include "game/career/map/LevelDetails.h"
#include "game/home/economy/ChestRewardController.h"

namespace tc {

void TrainingScript::SendData() const {
    // The whole carrier: it may still hold a level that was only looked at, whose stars training must not win.
    LevelData::instance->fill({.SelectedGameMode = SelectedGameMode,
                               .IsTimer = IsTimer,
                               .IsPoints = IsPoints,
                               .MaxShots = MaxShots,
                               .GKLevel = GKLevel});
    ChestRewardController::previousStars = kMaxStars;
    loadBehindLoadingScreen("Level1");
}

} // namespace tc
