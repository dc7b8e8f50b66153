/*
 * Works out what the season before the current one owes the player, and pays it. Once the login
 * knows the statistics' versions, opening() looks up the player's place and then his country's,
 * and each path that reaches a verdict sets a static flag that the season change in PlayfabLogger
 * waits for. The places themselves stay in the checker that looked them up, so a checker in a
 * later scene asks again. A country's cosmetic is added as soon as its place is known, and its
 * window comes with a later call; the currencies wait for GivePlayerReward.
 */
#include "game/backend/PlayfabRewardsChecker.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/backend/PlayfabLogger.h"
#include "game/core/DataSaver.h"
#include "game/core/Localization.h"
#include "game/home/economy/AnimacionCobrar.h"
#include "game/home/menus/TopBarControl.h"
#include "game/home/wardrobe/RewardsDresser.h"
#include "game/worldcup/GameManager.h"
#include "game/worldcup/online/MundialOnlineHome.h"
#include "platform/backend/Backend.h"
#include "platform/backend/SecretFile.h"
#include "platform/device/Preferences.h"
#include "protocol/Names.h"

#include <algorithm>

namespace tc {

namespace {

constexpr const char* kScore = "Score";
constexpr const char* kCountryScore = "CountryScore";
constexpr const char* kCountryKey = "CountryKeyPerPlayer";

// Null while there is no logger, so the waits in opening() test it on every poll.
const PlayfabLogger* account() { return PlayfabLogger::Instance.get(); }

/// The player's own value of `name` as written in the season before `current`, if he has one.
std::optional<int> previousValue(const char* name, int current) {
    if (!account()) return std::nullopt;
    // The list holds this season's rows and last season's, told apart by version: with `current`
    // at 7, the row of version 6 is the one wanted.
    for (const Statistic& statistic : account()->AllMyStatistics)
        if (statistic.name == name && statistic.version + 1 == current) return statistic.value;
    return std::nullopt;
}

// Changes the first occurrence alone, and leaves a text without the mark as it is.
void replace(std::string& text, std::string_view mark, const std::string& by) {
    if (const auto at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), by);
}

void burst(const Ref<AnimacionCobrar>& shared) {
    if (shared) shared->DoAnimacionCobrar();
}

} // namespace

// Each name stands in two rows, so a winner may own the item already. The names are also stored in
// the account's rewards and used as picture names under "Rewards2D/", so they can't be renamed
// here alone.
const std::array<std::array<const char*, 3>, 10> PlayfabRewardsChecker::RewardsPerIteration{{
    {"capitan", "hipster", "vr"},
    {"tavrin", "dunsel", "cascos"},
    {"norvale", "trex", "pellumo"},
    {"brinto", "capitan", "quazzle"},
    {"cactus", "gafas", "hipster"},
    {"voltrik", "spindra", "vr"},
    {"dunsel", "trex", "norvale"},
    {"tavrin", "pellumo", "voltrik"},
    {"brinto", "quazzle", "cascos"},
    {"cactus", "spindra", "gafas"},
}};

std::string PlayfabRewardsChecker::GetCountryRewardNameOfSeason(int seasonNum, int pos) {
    // Tested before the modulo, which is negative for a negative season and would make an index
    // out of range. Season 13, place 2 reads row 3, column 1: "capitan".
    if (seasonNum < 0 || pos < 1 || pos > 3) return {};
    const auto& row = RewardsPerIteration.at(static_cast<std::size_t>(seasonNum % 10));
    return row.at(static_cast<std::size_t>(pos - 1));
}

std::string PlayfabRewardsChecker::IndividualRewardText() {
    return fmt::format("{}: {}\n{}: {}\n{}: {}", localized("Shop.Lives"), HeartsIndividualReward,
                       localized("Shop.Diamonds"), DiamondsIndividualReward, localized("Shop.Fireballs"),
                       FireballsIndividualReward);
}

// Clears the run's state but not the paid season in the preferences, so a new run still knows what
// this device has paid.
void PlayfabRewardsChecker::forgetVerdicts() {
    MyPrevScore = 0;
    CountryRewardChecked = false;
    PlayerRewardChecked = false;
    PlayerRewardPayment = Payment::Unasked;
}

void PlayfabRewardsChecker::awake() {
    if (Instance) return;
    Instance = this;
    RewardsDresser::LoadPelo();
}

void PlayfabRewardsChecker::onDestroy() {
    // A checker that found another one in place never took `Instance`, and must not clear it for
    // the other.
    if (Instance.get() == this) Instance = nullptr;
}

void PlayfabRewardsChecker::start() { startRoutine(opening()); }

Routine PlayfabRewardsChecker::opening() {
    co_await until([] { return account() && account()->ScoreVersion != -1; });
    // Set before either verdict, because the season change reads it as soon as both are in.
    MyPrevScore = GetMyPrevScore();
    // With 40 points both verdicts fall here without a request. The season change still shows its
    // first window, as it asks for just 1 point.
    if (MyPrevScore < kLeastScoreForRewards) {
        NoCountryReward();
        NoPlayerReward();
        co_return;
    }
    CheckPlayerRewards();
    // The two country versions come with answers of their own, which may arrive after the score's.
    co_await until([] {
        return account() && account()->CountryKeyPerPlayerVersion != -1 && account()->CountryScoreVersion != -1;
    });
    CheckCountryRewards();
}

int PlayfabRewardsChecker::GetMyPrevScore() const {
    return account() ? previousValue(kScore, account()->ScoreVersion).value_or(0) : 0;
}

void PlayfabRewardsChecker::CheckPlayerRewards() {
    const int season = account()->ScoreVersion - 1;
    // Versions count from 0, so during version 0 there is no earlier season to look up.
    if (season < 0) return NoPlayerReward();
    backend().getLeaderboardAroundPlayer({.statistic = kScore, .count = 1, .version = season},
                                         guarded(this,
                                                 [this](const Leaderboard& board) {
                                                     // Not on last season's board at all: nothing is owed, and the
                                                     // season change need not wait.
                                                     if (board.entries.empty()) return NoPlayerReward();
                                                     // Positions count from 0: position 99 is place 100,
                                                     // the last one rewarded.
                                                     PlayerIndividuallyGotThePos(board.entries.front().position + 1);
                                                 }),
                                         logBackendError);
}

void PlayfabRewardsChecker::PlayerIndividuallyGotThePos(int pos) {
    log::info("Yo individualmente quedé en el puesto: {}", pos);
    PlayerIndividualPos = pos;
    if (pos < 1 || pos > MaxPlayerPosForReward) return NoPlayerReward();
    PlayerReward = true;
    // The static lets the season change past its first wait; the member says that this checker has
    // its own result, which the windows need.
    PlayerRewardChecked = checkedPlayer_ = true;
}

void PlayfabRewardsChecker::NoPlayerReward() {
    log::info("No Player Reward");
    PlayerRewardChecked = checkedPlayer_ = true;
}

void PlayfabRewardsChecker::NoCountryReward() {
    log::info("No Country Reward");
    CountryRewardChecked = checkedCountry_ = true;
}

void PlayfabRewardsChecker::CheckCountryRewards() {
    // The statistic holds the team key plus one, so that 0 can mean no team: 8 is team 7, and a
    // missing value becomes -1.
    MyPrevCountry = previousValue(kCountryKey, account()->CountryKeyPerPlayerVersion).value_or(0) - 1;
    const int season = account()->CountryScoreVersion - 1;
    if (!isTeamKey(MyPrevCountry) || season < 0) {
        MyPrevCountry = -1;
        return NoCountryReward();
    }
    // Country entries carry the team's untranslated name key as their display name. The answer's
    // handler keeps a copy, since it runs after this method has returned.
    const std::string nameKey = gameManager().team(MyPrevCountry).name;
    backend().getLeaderboard({.statistic = kCountryScore, .start = 0, .count = 3, .version = season},
                             guarded(this,
                                     [this, nameKey](const Leaderboard& board) {
                                         const auto mine =
                                             std::ranges::find(board.entries, nameKey, &LeaderboardEntry::displayName);
                                         if (mine == board.entries.end()) return NoCountryReward();
                                         MyCountryGotThePos(mine->position + 1, nameKey);
                                     }),
                             logBackendError);
}

void PlayfabRewardsChecker::MyCountryGotThePos(int pos, const std::string& countryName) {
    log::info("Mi país, {}, quedó en el puesto: {}", localized(countryName), pos);
    CountryRewardPos = pos;
    // Adds the cosmetic without a window, before the verdict lets the season change go on. The
    // later call with true finds it owned and just opens the window.
    GiveCountryReward(false);
    CountryRewardChecked = checkedCountry_ = true;
}

void PlayfabRewardsChecker::GiveCountryReward(bool ShowPopUp) {
    if (CountryRewardPos == -1 || !account()) return;
    const std::string item = GetCountryRewardNameOfSeason(account()->CountryScoreVersion - 1, CountryRewardPos);
    if (item.empty() || !isTeamKey(MyPrevCountry)) return;

    std::vector<std::string>& won = PlayfabLogger::Instance->userData.Rewards;
    // An item already won is not equipped again, so a repeated call leaves the player's later
    // choice of head alone.
    if (std::ranges::find(won, item) == won.end()) {
        won.push_back(item);
        // Kept with the account, so that the next run does not win it over again.
        PlayfabLogger::Instance->UploadUserData();
        RewardsDresser::setCurrentPeloName(item);
        RewardsDresser::CurrentPelo().UseColor = false;
        RewardsDresser::SavePelo();
        if (RewardsDresser::Instance) {
            RewardsDresser::Instance->RemoveRewards(false);
            RewardsDresser::Instance->InstanciateMyRewards();
        }
    }
    MundialOnlineHome* home = MundialOnlineHome::Instance.get();
    // Without a home screen only the window is skipped; the cosmetic has been given above.
    if (!ShowPopUp || !home || !home->PopUpCountryReward) return;
    std::string text = localized("Rewards.Country.Body");
    replace(text, "XXX", std::to_string(CountryRewardPos));
    replace(text, "YYY", localized(gameManager().team(MyPrevCountry).name));
    home->PopUpCountryRewardText->text = text;
    if (home->PopUpCountryRewardPicture) home->PopUpCountryRewardPicture->sprite = assets::texture("Rewards2D/" + item);
    home->PopUpCountryReward->setActive(true);
}

void PlayfabRewardsChecker::GivePlayerReward() {
    // When nothing is owed this value stays, and the season change goes on without a window.
    PlayerRewardPayment = Payment::Unasked;
    if (!PlayerReward || !account() || !DataSaver::instance) return;
    // The paid mark holds the current version, while the claim names the season before: at version
    // 7 the mark is 7 and the claim is for 6.
    const int season = account()->ScoreVersion;
    // The window may have been open when the game was closed: the next run shows it again, but pays nothing.
    if (prefs().getInt(kPaidSeasonKey, -1) == season) {
        PlayerRewardPayment = Payment::Paid;
        return showPlayerReward();
    }
    // Set before the request goes out, so that it can't overwrite the answer's result. The season
    // change waits while it stands.
    PlayerRewardPayment = Payment::Asking;
    const auto paid = [this, season](const SeasonRewardClaim& answer) {
        if (!answer.granted) {
            log::info("The season's reward went to another device of the account");
            PlayerRewardPayment = Payment::PaidElsewhere;
            return;
        }
        DataSaver& player = *DataSaver::instance;
        player.hearts += HeartsIndividualReward;
        player.diamonds += DiamondsIndividualReward;
        player.superShots += FireballsIndividualReward;
        player.heartsChanged();
        // Marked in the same step that adds the currencies, so a later call this season takes the
        // branch above and only shows the window.
        prefs().setInt(kPaidSeasonKey, season);
        player.SaveData();
        PlayerRewardPayment = Payment::Paid;
        TopBarControl::UpdateTopBar(true);
        burst(AnimacionCobrar::InstanceGenericHearts);
        burst(AnimacionCobrar::InstanceGenericDiamonds);
        burst(AnimacionCobrar::InstanceGenericFireballs);
        showPlayerReward();
    };
    const auto failed = [](const BackendError& error) {
        logBackendError(error);
        // The season change sees this and calls GivePlayerReward again after a pause.
        PlayerRewardPayment = Payment::Failed;
    };
    // Kept from the season's first claim on, so that a claim whose answer was lost is granted again.
    if (!isValidSecret(prefs().getString(kClaimKey)) || prefs().getInt(kClaimSeasonKey, -1) != season - 1) {
        // At version 7 a stored claim season of 5 is not 6, so a new secret is made. It is stored
        // before the claim is sent, and a repeat, even in the next run, finds the same one.
        prefs().setString(kClaimKey, randomSecret());
        prefs().setInt(kClaimSeasonKey, season - 1);
    }
    backend().claimSeasonReward({.season = season - 1, .claim = prefs().getString(kClaimKey)}, guarded(this, paid),
                                guarded(this, failed));
}

void PlayfabRewardsChecker::showPlayerReward() const {
    MundialOnlineHome* home = MundialOnlineHome::Instance.get();
    // The payment doesn't depend on the window: without a home screen it stands, unannounced.
    if (!home || !home->PopUpPlayerReward) return;
    std::string text = localized("Rewards.Individual.Body");
    replace(text, "XXX", std::to_string(PlayerIndividualPos));
    home->PopUpPlayerRewardText->text = text + "\n\n" + IndividualRewardText();
    home->PopUpPlayerReward->setActive(true);
}

} // namespace tc
