#include "game/worldcup/online/PlayfabScores.h"

#include "engine/core/Log.h"
#include "game/backend/PlayfabLogger.h"
#include "game/core/DataSaver.h"
#include "game/worldcup/GameManager.h"
#include "game/worldcup/online/MundialOnlineHome.h"
#include "platform/backend/Backend.h"

#include <algorithm>

namespace tc {

namespace {

void report(int country, bool bot) {
    const int points = MundialOnlineHome::currentCup().PointsReward;
    if (points <= 0 || !isTeamKey(country)) return;
    backend().playerScoreUp({.score = points, .country = country, .bot = bot}, {}, [](const BackendError& error) {
        log::warning("The season points were not reported: {}", error.report);
    });
}

} // namespace

int PlayfabScores::CurrentScore() {
    const Ref<PlayfabLogger> account = PlayfabLogger::Instance;
    if (!account || !account->IsUserLogged()) return -1;
    const auto& statistics = account->MyLastStatistics;
    const auto score = std::ranges::find(statistics, std::string{"Score"}, &Statistic::name);
    return score == statistics.end() ? 0 : score->value;
}

void PlayfabScores::WinMatch() {
    DataSaver& player = *DataSaver::instance;
    player.coins += static_cast<float>(MundialOnlineHome::currentCup().CoinsReward);
    player.SaveData();
    report(gameManager().dataMundial.keyPlayerOnline, false);
}

void PlayfabScores::LoseAgainstBot(int rivalTeam) { report(rivalTeam, true); }

} // namespace tc
