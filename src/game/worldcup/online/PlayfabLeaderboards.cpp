/*
 * Fills one table with either the countries' ranking or the players', and switches between it and
 * two reward panels. Opening the screen asks for the countries; the answer comes back later and is
 * written into a fixed pool of rows, which `CleanTable` frees and `nextRow` hands out in order.
 * `request_` holds the lifetime of the latest request, so starting another or opening the rewards
 * lets go of the earlier one. The players' table needs two answers, the podium and the player's
 * surroundings, and is drawn once both are there.
 */
#include "game/worldcup/online/PlayfabLeaderboards.h"

#include "engine/animation/Animation.h"
#include "engine/assets/Assets.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/backend/PlayfabLogger.h"
#include "game/backend/PlayfabRewardsChecker.h"
#include "game/core/GlobalDateTime.h"
#include "game/core/Localization.h"
#include "game/worldcup/GameManager.h"
#include "platform/backend/Backend.h"

#include <fmt/core.h>

#include <algorithm>

namespace tc {

namespace {

constexpr int kCountryRows = 32;
constexpr int kPodium = 3;
constexpr int kAround = 32;
// Counted in characters, not bytes.
constexpr std::size_t kLongestName = 13;

const PlayfabLogger* account() { return PlayfabLogger::Instance.get(); }

void light(PlayfabLeaderboards::Row& row, bool lit) {
    row.highlight->setActive(lit);
    auto* pulse = row.root->get<Animation>();
    if (!pulse) return;
    if (lit) return pulse->play();
    pulse->stop();
    // Stopping the pulse halfway could leave the row at an odd size, and rows are reused for other
    // entries.
    row.root->setLocalScale(1);
}

void showFlag(PlayfabLeaderboards::Row& row, int team) {
    // The key is tested before the team is looked up, so callers may pass -1 for an unknown
    // country, which hides the flag.
    const bool known = isTeamKey(team);
    row.flag->object().setActive(known);
    if (known) row.flag->sprite = gameManager().team(team).bandera;
}

/// The first characters of a name, never half of one.
std::string shortened(const std::string& name) {
    std::size_t end = 0;
    for (std::size_t characters = 0; end < name.size() && characters < kLongestName; ++characters) {
        // One step takes a lead byte and then its continuation bytes, those of the form 10xxxxxx.
        // Thirteen letters of two bytes each are thus kept whole, as 26 bytes.
        ++end;
        while (end < name.size() && (static_cast<unsigned char>(name[end]) & 0xC0U) == 0x80U) ++end;
    }
    return name.substr(0, end);
}

} // namespace

// A team's key is its index in the table, and -1 stands for a name that is not there. The match is
// exact, so the board's names must be spelled as the table's are.
int PlayfabLeaderboards::GetTeamKey(std::string_view teamName) {
    const TeamTable& teams = gameManager().equiposMundial;
    const auto found = std::ranges::find(teams, teamName, &TeamInfo::name);
    return found == teams.end() ? -1 : static_cast<int>(found - teams.begin());
}

std::vector<LeaderboardEntry> PlayfabLeaderboards::joinPlayers(std::vector<LeaderboardEntry> podium,
                                                               const std::vector<LeaderboardEntry>& around) {
    // The first three entries of `around` are passed over, so a list no longer than that adds
    // nothing. If it starts at position 0, those three are the podium itself.
    if (around.size() <= kPodium) return podium;
    // Positions count from 0, so a full podium ends at 2 and only entries from 3 on are added.
    // With an empty podium, -1 lets every position pass.
    const int last = podium.empty() ? -1 : podium.back().position;
    for (auto entry = around.begin() + kPodium; entry != around.end(); ++entry)
        if (entry->position > last) podium.push_back(*entry);
    return podium;
}

void PlayfabLeaderboards::awake() {
    FirstPositionsText->text = std::to_string(PlayfabRewardsChecker::MaxPlayerPosForReward);
    MegapackDataText->text = PlayfabRewardsChecker::IndividualRewardText();
    // Without an account the season is -1, which is passed on as it is; a place whose reward name
    // comes back empty has its picture hidden.
    const int season = account() ? account()->CountryScoreVersion : -1;
    for (int place = 1; place <= 3; ++place) {
        const std::string item = PlayfabRewardsChecker::GetCountryRewardNameOfSeason(season, place);
        Image& picture = *CountryRewards.at(static_cast<std::size_t>(place - 1));
        // Before the first season is known the podium shows no cosmetic.
        picture.object().setActive(!item.empty());
        if (!item.empty()) picture.sprite = assets::texture("Rewards2D/" + item);
    }
}

void PlayfabLeaderboards::onEnable() {
    // Cleared first, because `ShowDaysLeft` writes nothing while the days are unknown. If an
    // earlier board already gave them, they show at once, before the new answer.
    RestingTimeText->text.clear();
    FillLeadeboardCountries();
    ShowDaysLeft();
}

void PlayfabLeaderboards::ShowDaysLeft() {
    if (DaysLeft == -1) return;
    std::string text = localized("Rasking.RestingTime");
    // With 5 days left, the first XXX of the localized text becomes 5. A translation without it is
    // shown unchanged.
    if (const auto at = text.find("XXX"); at != std::string::npos) text.replace(at, 3, std::to_string(DaysLeft));
    RestingTimeText->text = text;
}

bool PlayfabLeaderboards::rewardsShowing() const {
    return RewardsPaises->activeSelf() || RewardsIndividual->activeSelf();
}

// Besides emptying the rows, this brings the table back in front of the reward panels. An answer
// must therefore check `rewardsShowing` before it gets here, or it would close a panel the player
// has just opened.
void PlayfabLeaderboards::CleanTable() {
    LeaderboardsView->setActive(true);
    RewardsPaises->setActive(false);
    RewardsIndividual->setActive(false);
    Separador->setActive(false);
    MyScrollRect->setNormalizedPosition(1);
    // Starts handing out the pool from its first row again; the loop below hides what the last
    // table left in it.
    used_ = 0;
    for (Row& row : rows) {
        row.root->setActive(false);
        row.flag->object().setActive(false);
        light(row, false);
    }
}

PlayfabLeaderboards::Row* PlayfabLeaderboards::nextRow() {
    // The pool does not grow: once it is used up there is no row, and callers must test for null.
    if (used_ == rows.size()) return nullptr;
    Row& row = rows.at(used_++);
    row.root->setActive(true);
    return &row;
}

void PlayfabLeaderboards::selectTab(bool countries) {
    countries_ = countries;
    if (paintTabs) paintTabs(countries);
}

void PlayfabLeaderboards::FillLeadeboardCountries() {
    CleanTable();
    selectTab(true);
    // Replaces the lifetime of the previous request, so that a late answer for the other tab does
    // not write over this one.
    const Lifetime& request = request_.emplace();
    LoadingCircle->setActive(true);
    backend().getLeaderboard({.statistic = "CountryScore", .start = 0, .count = kCountryRows},
                             guarded(request,
                                     [this](const Leaderboard& board) {
                                         if (rewardsShowing()) return;
                                         FillLeadeboardCountriesGivenTheBoard(board);
                                     }),
                             logBackendError);
}

void PlayfabLeaderboards::FillLeadeboardCountriesGivenTheBoard(const Leaderboard& board) {
    CleanTable();
    // Without a reset time the days already known are kept. Otherwise they come from the online
    // clock, not the device's.
    if (board.nextReset > 0) {
        const double left = static_cast<double>(board.nextReset) - GlobalDateTime::GetOnlineDateTime().toUnix();
        DaysLeft = daysLeftInSeason(left);
        ShowDaysLeft();
    }
    const int mine = gameManager().dataMundial.keyPlayerOnline;
    // Marks the teams that already have a row. It prevents duplicates in the first loop and tells
    // the second which teams are still to be added.
    std::array<bool, kTeamCount> listed{};
    int place = 0;
    const auto fill = [&](int team, const std::string& name, int points) {
        Row* row = nextRow();
        if (!row) return;
        // The place is raised only once a row is found, and counts the rows written, not the
        // board's positions, so skipped entries leave no gaps.
        row->place->text = fmt::format("{}.", ++place);
        row->name->text = localized(name);
        row->points->text = std::to_string(points);
        showFlag(*row, team);
        light(*row, isTeamKey(team) && team == mine);
    };
    for (const LeaderboardEntry& entry : board.entries) {
        const int team = GetTeamKey(entry.displayName);
        // A name that is no team's, or a team already listed, is nobody's country.
        if (!isTeamKey(team) || std::exchange(listed.at(static_cast<std::size_t>(team)), true)) continue;
        fill(team, entry.displayName, entry.value);
    }
    // Teams missing from the board follow in key order with 0 points. If the board gave 5
    // countries, the first of these is shown as "6.".
    for (int team = 0; team < kTeamCount; ++team)
        if (!listed.at(static_cast<std::size_t>(team))) fill(team, gameManager().team(team).name, 0);
    LoadingCircle->setActive(false);
}

void PlayfabLeaderboards::FillLeadeboardPlayers() {
    CleanTable();
    selectTab(false);
    const Lifetime& request = request_.emplace();
    LoadingCircle->setActive(true);

    struct Answers {
        std::optional<std::vector<LeaderboardEntry>> podium, around;
    };
    // Shared by both callbacks, since this method returns before either runs. The optionals tell
    // an answer that has not come from one that came empty.
    auto answers = std::make_shared<Answers>();
    // Called after each answer; the first finds the other missing and does nothing, so the order
    // of arrival does not matter.
    const auto whenBoth = [this, answers] {
        if (answers->podium && answers->around)
            FillLeadeboardPlayersGivenTheList(joinPlayers(*answers->podium, *answers->around));
    };
    backend().getLeaderboard({.statistic = "Score", .start = 0, .count = kPodium},
                             guarded(request,
                                     [answers, whenBoth](const Leaderboard& board) {
                                         answers->podium = board.entries;
                                         whenBoth();
                                     }),
                             logBackendError);
    backend().getLeaderboardAroundPlayer({.statistic = "Score", .count = kAround},
                                         guarded(request,
                                                 [answers, whenBoth](const Leaderboard& board) {
                                                     answers->around = board.entries;
                                                     whenBoth();
                                                 }),
                                         logBackendError);
}

void PlayfabLeaderboards::FillLeadeboardPlayersGivenTheList(const std::vector<LeaderboardEntry>& players) {
    if (rewardsShowing()) return;
    CleanTable();
    if (PlayfabLogger::Instance) PlayfabLogger::Instance->GetUserNick();
    const int countrySeason = account() ? account()->CountryKeyPerPlayerVersion : -1;
    const std::string& me = account() ? account()->PlayfabId : std::string{};
    for (std::size_t at = 0; at < players.size(); ++at) {
        Row* row = nextRow();
        if (!row) break;
        const LeaderboardEntry& entry = players[at];
        // The places after the podium are the player's neighbours, however far below it they are.
        if (at == kPodium && entry.position > kPodium) {
            Separador->setActive(true);
            Separador->setSiblingIndex(static_cast<int>(at));
        }
        row->place->text = fmt::format("{}.", entry.position + 1);
        row->name->text = shortened(entry.displayName);
        row->points->text = std::to_string(entry.value);
        // The statistic has to be of the current country season; a choice left from another season
        // counts as no country.
        const auto country = std::ranges::find_if(entry.statistics, [countrySeason](const Statistic& each) {
            return each.name == "CountryKeyPerPlayer" && each.version == countrySeason;
        });
        // The statistic stores the team key plus one: 1 is team 0, while 0 gives -1, like a
        // missing statistic, and shows no flag.
        const int team = country == entry.statistics.end() ? -1 : country->value - 1;
        showFlag(*row, team);
        // The player's own row is lit only if his country is known, and an empty id matches
        // nobody.
        light(*row, isTeamKey(team) && !me.empty() && entry.playerId == me);
    }
    LoadingCircle->setActive(false);
}

void PlayfabLeaderboards::OnRewardsButton() {
    if (LeaderboardsView->activeSelf()) {
        // Drops the pending answer, which would have filled the table and hidden the loading
        // circle; that is why the circle is hidden here.
        request_.reset();
        LeaderboardsView->setActive(false);
        LoadingCircle->setActive(false);
        (countries_ ? RewardsPaises : RewardsIndividual)->setActive(true);
        return;
    }
    // With a reward panel already open, the button swaps it for the other and moves the tab along.
    // The way back to the table is through `CleanTable`, when a tab is filled again.
    const bool countries = !RewardsPaises->activeSelf();
    RewardsPaises->setActive(countries);
    RewardsIndividual->setActive(!countries);
    selectTab(countries);
}

} // namespace tc
