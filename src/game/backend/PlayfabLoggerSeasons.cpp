// What a login finds out about the season, and the change from one season to the next.
#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "game/backend/PlayfabLogger.h"
#include "game/backend/PlayfabRewardsChecker.h"
#include "game/core/DataSaver.h"
#include "game/core/GlobalDateTime.h"
#include "game/worldcup/GameManager.h"
#include "game/worldcup/online/MundialOnlineHome.h"
#include "game/worldcup/online/PlayfabLeaderboards.h"
#include "game/worldcup/online/PlayfabScores.h"
#include "platform/backend/Backend.h"
#include "platform/device/Preferences.h"

#include <algorithm>

namespace tc {

namespace {

constexpr const char* kSeasonSeenKey = "LeaderboardsVersion";
constexpr double kSecondsPerDay = 24 * 60 * 60;
/// How long a season's claim that found no answer waits before it is asked again.
constexpr float kClaimRetrySeconds = 30;

/// The home screen reads the World Cup record only when a panel opens.
int storedOnlineTeam() {
    if (prefs().has(GameManager::kCupKey)) GameManager::LoadDataMundial();
    return gameManager().dataMundial.keyPlayerOnline;
}

PlayfabRewardsChecker* checker() { return PlayfabRewardsChecker::Instance.get(); }

} // namespace

int daysLeftInSeason(double secondsLeft) { return static_cast<int>(secondsLeft / kSecondsPerDay) + 1; }

void PlayfabLogger::CheckIfTeamReset() {
    TeamChosen = std::ranges::any_of(
        MyLastStatistics, [](const Statistic& each) { return each.name == kCountryStatistic && each.value != 0; });
}

void PlayfabLogger::CheckLeaderboardsCurrentVersion() {
    const auto ask = [this](const char* statistic, const OnAnswer<Leaderboard>& onBoard) {
        backend().getLeaderboard({.statistic = statistic}, guarded(this, onBoard), logBackendError);
    };
    ask(kCountryStatistic, [this](const Leaderboard& board) { CountryKeyPerPlayerVersion = board.version; });
    ask(kCountryScoreStatistic, [this](const Leaderboard& board) {
        CountryScoreVersion = board.version;
        if (board.nextReset > 0) {
            const double left = static_cast<double>(board.nextReset) - GlobalDateTime::GetOnlineDateTime().toUnix();
            PlayfabLeaderboards::DaysLeft = daysLeftInSeason(left);
        }
    });
    ask(kScoreStatistic, [this](const Leaderboard& board) {
        ScoreVersion = board.version;
        KeepTeamWithinTheSeason();
        CheckIfLeaderboardVersionHasChanged();
    });
}

void PlayfabLogger::KeepTeamWithinTheSeason() {
    // A team picked on this device in a season that has not ended, but that the backend never heard of: a pick
    // made before the account existed, or whose report failed. Only a season's end asks for a new one.
    const int seen = prefs().getInt(kSeasonSeenKey, -1);
    if (TeamChosen || !isTeamKey(storedOnlineTeam())) return;
    if (seen != -1 && seen != ScoreVersion) return;
    TeamChosen = true;
    PlayfabScores::SelectedCoutryToPlayfab();
}

void PlayfabLogger::CheckIfAppearOnLeaderboard() const {
    if (std::ranges::find(MyLastStatistics, kScoreStatistic, &Statistic::name) != MyLastStatistics.end()) return;
    PlayfabScores::ShowUpOnLeaderboard();
}

void PlayfabLogger::CheckIfLeaderboardVersionHasChanged() {
    // A second login of the run must not pay the same season twice.
    if (prefs().getInt(kSeasonSeenKey, -1) == ScoreVersion || newSeason_.running()) return;
    newSeason_ = startRoutine(NewSeason());
}

Routine PlayfabLogger::NewSeason() {
    // The rewards go to whichever copy of the progress the player keeps.
    co_await until([this] { return uploads_ != Uploads::None; });
    co_await until(
        [] { return PlayfabRewardsChecker::CountryRewardChecked && PlayfabRewardsChecker::PlayerRewardChecked; });

    // Each window waits for the player to open the online panel, and must be closed by him. One that goes with its
    // scene first, as when the player leaves the home screen, has not been seen: the windows start over in the next
    // home screen, and the season is not stored until they have all been through.
    using Payment = PlayfabRewardsChecker::Payment;
    bool gone = false;
    const auto closedOrGone = [&gone](Ref<Object> window) {
        return until([window, &gone] {
            gone = !window;
            return gone || !window->activeSelf();
        });
    };
    while (PlayfabRewardsChecker::MyPrevScore >= 1) {
        gone = false;
        co_await until([] {
            const MundialOnlineHome* home = MundialOnlineHome::Instance.get();
            return home && home->object().activeInHierarchy() && checker() && checker()->HasItsVerdicts();
        });
        const Ref<MundialOnlineHome> home = MundialOnlineHome::Instance;
        if (home->PopUpNewSeason) {
            home->PopUpNewSeason->setActive(true);
            co_await closedOrGone(home->PopUpNewSeason);
        }
        if (gone || !home || !checker()) continue;

        checker()->GiveCountryReward(true);
        if (home->PopUpCountryReward) co_await closedOrGone(home->PopUpCountryReward);
        if (gone || !home || !checker()) continue;

        const auto answered = [] {
            return !checker() || PlayfabRewardsChecker::PlayerRewardPayment != Payment::Asking;
        };
        checker()->GivePlayerReward();
        co_await until(answered);
        // Without an answer the claim is asked again a little later. It carries the same secret each time, so the
        // account grants it once however often it is asked.
        while (checker() && PlayfabRewardsChecker::PlayerRewardPayment == Payment::Failed) {
            co_await realSeconds(kClaimRetrySeconds);
            if (!checker()) break;
            checker()->GivePlayerReward();
            co_await until(answered);
        }
        if (PlayfabRewardsChecker::PlayerRewardPayment == Payment::Failed) co_return;
        if (!home || PlayfabRewardsChecker::PlayerRewardPayment == Payment::Asking) continue;
        if (PlayfabRewardsChecker::PlayerRewardPayment == Payment::Paid && home->PopUpPlayerReward)
            co_await closedOrGone(home->PopUpPlayerReward);
        if (!gone) break;
    }

    // The old season's team is gone with it, and the picker asks for this season's.
    if (!TeamChosen && storedOnlineTeam() != -1) {
        gameManager().dataMundial.keyPlayerOnline = -1;
        GameManager::SaveDataMundial();
    }
    prefs().setInt(PlayfabScores::kGiftsKey, 0);
    PlayfabScores::PremiosDadosEnEstaTemporada = 0;
    PlayfabScores::CurrentScore = -1;
    prefs().setInt(kSeasonSeenKey, ScoreVersion);
    DataSaver::instance->SaveData();
}

} // namespace tc
