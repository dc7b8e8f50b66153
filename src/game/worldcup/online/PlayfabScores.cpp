/*
 * Pays out online matches. A win adds the cup's coins to the save and its points to the season
 * score, here and on the backend; a loss to the computer reports the points for the rival's
 * country instead. CurrentScore and PremiosDadosEnEstaTemporada are shared statics that start at
 * -1 for unknown: the login's statistics or a win fill the first, the preferences the second.
 * ClaimGift holds the score against kGiftPoints and pays the entry of PremiosPorPuntos with the
 * same index.
 */
#include "game/worldcup/online/PlayfabScores.h"

#include "engine/core/Log.h"
#include "game/backend/PlayfabLogger.h"
#include "game/core/DataSaver.h"
#include "game/home/economy/AnimacionCobrar.h"
#include "game/home/menus/TopBarControl.h"
#include "game/worldcup/GameManager.h"
#include "game/worldcup/online/MundialOnlineHome.h"
#include "platform/backend/Backend.h"
#include "platform/device/Preferences.h"

#include <algorithm>

namespace tc {

namespace {

void report(int country, bool bot) {
    const int points = MundialOnlineHome::currentCup().PointsReward;
    // Without a valid team key nothing is sent, though the coins and points that WinMatch has
    // added locally stay.
    if (!isTeamKey(country)) return;
    backend().playerScoreUp({.score = points, .country = country, .bot = bot}, {}, [](const BackendError& error) {
        log::warning("The season points were not reported: {}", error.report);
    });
}

void readGiftsClaimed() {
    if (PlayfabScores::PremiosDadosEnEstaTemporada >= 0) return;
    // A stored count outside 0 to 3 is pulled into range, since it serves as an index: 7 becomes
    // 3, which reads as all claimed.
    const int stored = prefs().getInt(PlayfabScores::kGiftsKey, 0);
    PlayfabScores::PremiosDadosEnEstaTemporada =
        std::clamp(stored, 0, static_cast<int>(PlayfabScores::kGiftPoints.size()));
}

void burst(const Ref<AnimacionCobrar>& shared) {
    if (shared) shared->DoAnimacionCobrar();
}

} // namespace

const std::array<CurrencyRewards, 3> PlayfabScores::PremiosPorPuntos{
    {{.Coins = 2000, .Hearts = 10}, {.Coins = 15000, .Hearts = 15}, {.Coins = 20000, .Hearts = 20, .Diamonds = 600}}};

void PlayfabScores::WinMatch() {
    DataSaver& player = *DataSaver::instance;
    player.coins += static_cast<float>(MundialOnlineHome::currentCup().CoinsReward);
    player.SaveData();
    // This has to come before the addition: once CurrentScore is 0 or more, the login's statistics
    // are no longer read. With 250 from the login and a cup worth 30, the score becomes 280.
    GetPointsOnceAfterLogin();
    // The max keeps the -1 of an unknown score from costing the player a point.
    CurrentScore = std::max(CurrentScore, 0) + MundialOnlineHome::currentCup().PointsReward;
    report(gameManager().dataMundial.keyPlayerOnline, false);
}

void PlayfabScores::LoseAgainstBot(int rivalTeam) { report(rivalTeam, true); }

void PlayfabScores::SelectedCoutryToPlayfab() {
    const int team = gameManager().dataMundial.keyPlayerOnline;
    if (!isTeamKey(team)) return;
    // The statistic is one above the team key, so key 0 travels as 1 and a reader has to take the
    // one off again.
    backend().updateStatistic(
        kCountryStatistic, team + 1,
        [] {
            if (PlayfabLogger::Instance) PlayfabLogger::Instance->TeamChosen = true;
        },
        logBackendError);
}

void PlayfabScores::ShowUpOnLeaderboard() {
    backend().updateStatistic(kScoreStatistic, 0, {}, [](const BackendError& error) {
        log::error("The player could not be listed on the season's board: {}", error.report);
    });
}

void PlayfabScores::GetPointsOnceAfterLogin() {
    if (CurrentScore >= 0) return;
    const Ref<PlayfabLogger> account = PlayfabLogger::Instance;
    if (!account || !account->IsUserLogged()) return;
    // From here on the score counts as known. A login with no Score statistic leaves it at 0, and
    // later calls return at the top.
    CurrentScore = 0;
    for (const Statistic& statistic : account->MyLastStatistics) {
        if (statistic.name == "Score" && statistic.value != 0) {
            CurrentScore = std::max(statistic.value, 0);
            return;
        }
    }
}

int PlayfabScores::GetPuntosParaSiguientePremio() {
    readGiftsClaimed();
    // The number of gifts claimed is also the index of the next one: with 1 claimed the answer is
    // 500, with 3 it is -1.
    return PremiosDadosEnEstaTemporada < std::ssize(kGiftPoints)
               ? kGiftPoints.at(static_cast<std::size_t>(PremiosDadosEnEstaTemporada))
               : -1;
}

void PlayfabScores::AvanzarAlSiguienteRegalo() {
    readGiftsClaimed();
    prefs().setInt(kGiftsKey, ++PremiosDadosEnEstaTemporada);
}

const CurrencyRewards* PlayfabScores::ClaimGift() {
    // An unknown score of -1 is below every threshold, so it claims nothing.
    const int needed = GetPuntosParaSiguientePremio();
    // With all three claimed there is nothing left to give.
    if (needed < 0 || CurrentScore < needed) return nullptr;
    // Advancing raises the count, hence the minus one below. With 600 points and one gift claimed,
    // 500 is needed, the count becomes 2 and entry 1 pays 15000 coins and 15 hearts.
    AvanzarAlSiguienteRegalo();
    const CurrencyRewards& gift = PremiosPorPuntos.at(static_cast<std::size_t>(PremiosDadosEnEstaTemporada - 1));

    DataSaver& player = *DataSaver::instance;
    if (gift.Hearts > 0) {
        player.hearts += static_cast<float>(gift.Hearts);
        burst(AnimacionCobrar::InstanceGenericHearts);
    }
    if (gift.Coins > 0) {
        player.coins += static_cast<float>(gift.Coins);
        burst(AnimacionCobrar::InstanceGenericCoins);
    }
    if (gift.Diamonds > 0) {
        player.diamonds += static_cast<float>(gift.Diamonds);
        burst(AnimacionCobrar::InstanceGenericDiamonds);
    }
    if (gift.Fireballs > 0) {
        player.superShots += static_cast<float>(gift.Fireballs);
        burst(AnimacionCobrar::InstanceGenericFireballs);
    }
    TopBarControl::UpdateTopBar(true);
    player.SaveData();
    // The pointer leads into the static table, so it stays valid and the caller must not free it.
    return &gift;
}

} // namespace tc
