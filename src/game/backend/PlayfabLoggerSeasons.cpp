// What a login finds out about the season, and the change from one season to the next.
#include "game/backend/PlayfabLogger.h"
#include "game/core/DataSaver.h"
#include "game/core/GlobalDateTime.h"
#include "game/worldcup/online/PlayfabScores.h"
#include "platform/backend/Backend.h"
#include "platform/device/Preferences.h"

#include <algorithm>

namespace tc {

namespace {

constexpr const char* kSeasonSeenKey = "LeaderboardsVersion";
constexpr double kSecondsPerDay = 24 * 60 * 60;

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
    ask(kCountryScoreStatistic, [this](const Leaderboard& board) { CountryScoreVersion = board.version; });
    ask(kScoreStatistic, [this](const Leaderboard& board) {
        ScoreVersion = board.version;
        CheckIfLeaderboardVersionHasChanged();
    });
}

void PlayfabLogger::CheckIfAppearOnLeaderboard() const {
    if (std::ranges::find(MyLastStatistics, kScoreStatistic, &Statistic::name) != MyLastStatistics.end()) return;
    backend().updateStatistic(kScoreStatistic, 0, {}, logBackendError);
}

void PlayfabLogger::CheckIfLeaderboardVersionHasChanged() {
    // A second login of the run must not pay the same season twice.
    if (prefs().getInt(kSeasonSeenKey, -1) == ScoreVersion || newSeason_.running()) return;
    newSeason_ = startRoutine(NewSeason());
}

Routine PlayfabLogger::NewSeason() {
    // The rewards go to whichever copy of the progress the player keeps.
    co_await until([this] { return uploads_ != Uploads::None; });

    prefs().setInt(PlayfabScores::kGiftsKey, 0);
    PlayfabScores::PremiosDadosEnEstaTemporada = 0;
    PlayfabScores::CurrentScore = -1;
    prefs().setInt(kSeasonSeenKey, ScoreVersion);
    DataSaver::instance->SaveData();
}

} // namespace tc
