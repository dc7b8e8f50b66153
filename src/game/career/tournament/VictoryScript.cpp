/*
 * Pays the cup's reward as ten flying coins, plays the closing clips and loads the home screen; a
 * flag lets this run only once.
 */
#include "game/career/tournament/VictoryScript.h"

#include "engine/animation/Animation.h"
#include "engine/ui/Text.h"
#include "game/career/LevelManager.h"
#include "game/career/LevelTable.h"
#include "game/career/level/RewardFlight.h"
#include "game/home/menus/TopBarControl.h"

namespace tc {

void VictoryScript::start() {
    currCoinsText->text = std::to_string(rewAmount);
    TopBarControl::UpdateTopBar(true);
}

void VictoryScript::GetReward() {
    if (!std::exchange(collected, true)) startRoutine(collectAndLeave());
}

Routine VictoryScript::collectAndLeave() {
    constexpr int kCoins = 10;
    // For 250 each coin carries 25 and the label falls from 225 to 0; only a multiple of 10 ends
    // at 0.
    const int share = rewAmount / kCoins;
    for (int i = 1; i <= kCoins; ++i) {
        flights->payCoin(*spawnSource, *target, static_cast<float>(share));
        currCoinsText->text = std::to_string(rewAmount - i * share);
        co_await seconds(0.05F);
    }
    co_await seconds(0.5F);
    animParent->play("TournamentCollectCup");
    co_await seconds(0.5F);
    // Leaving waits for coins that are still in flight.
    co_await flights->allLanded();
    topBar->play("TopBarOut");
    co_await seconds(0.5F);
    Loader->trophyInt = kMaxStars;
    Loader->LoadHome();
}

} // namespace tc
