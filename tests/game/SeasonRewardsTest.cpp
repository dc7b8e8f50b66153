/*
 * Checks how a finished season turns into prizes: the item table by season and place, the joining
 * of two leaderboard pages, and the checker that decides on rewards and hands them out. The
 * checker cases fill a PlayfabLogger by hand with season numbers and statistics, create a checker,
 * run a few frames and read the verdicts. Those verdicts are static, so they have to be forgotten
 * before another checker can be judged.
 */
#include "game/backend/PlayfabLogger.h"
#include "game/backend/PlayfabRewardsChecker.h"
#include "game/home/wardrobe/RewardsDresser.h"
#include "game/worldcup/online/PlayfabLeaderboards.h"
#include "platform/device/Preferences.h"
#include "scenes/worldcup/Teams.h"
#include "support/PlayerTest.h"

#include <gtest/gtest.h>

namespace tc {

namespace {

constexpr int kSpain = 5;

TEST(SeasonRewardTable, ASeasonPicksItsRowAndNoRowExistsBeforeTheFirst) {
    struct Case {
        int season;
        int place;
        const char* item;
    };
    // Places 1 to 3 win an item. Season -1 lies before the first one, and places 0 and 4 lie just
    // outside the podium, so all three give an empty name.
    for (const Case& each : {Case{13, 2, "capitan"}, Case{0, 1, "capitan"}, Case{29, 3, "gafas"}, Case{-1, 1, ""},
                             Case{4, 0, ""}, Case{4, 4, ""}})
        EXPECT_EQ(PlayfabRewardsChecker::GetCountryRewardNameOfSeason(each.season, each.place), each.item)
            << each.season << " " << each.place;
}

TEST(PlayersBoard, ThePodiumIsFollowedByThePlacesAroundThePlayerWithoutRepeats) {
    // Builds consecutive entries with nothing but the position set. Positions count from 0, so
    // place 50 is position 49, the seventeenth of the entries 33 to 64 used below.
    const auto entries = [](int first, int count) {
        std::vector<LeaderboardEntry> list;
        for (int at = first; at < first + count; ++at) list.push_back({.position = at});
        return list;
    };
    const auto positions = [](const std::vector<LeaderboardEntry>& list) {
        std::vector<int> all;
        for (const LeaderboardEntry& each : list) all.push_back(each.position);
        return all;
    };
    // Place 50: the podium, then the around list less its first three.
    const auto far = PlayfabLeaderboards::joinPlayers(entries(0, 3), entries(33, 32));
    // The around list loses 33, 34 and 35, so 3 + 32 - 3 = 32 rows remain and the fourth row is
    // position 36.
    EXPECT_EQ(far.size(), 32U);
    EXPECT_EQ(positions(far).at(3), 36);
    // Near the top the two lists join into one.
    EXPECT_EQ(positions(PlayfabLeaderboards::joinPlayers(entries(0, 3), entries(0, 10))), positions(entries(0, 10)));
    // An around list of three or fewer adds nothing.
    EXPECT_EQ(PlayfabLeaderboards::joinPlayers(entries(0, 3), entries(0, 3)).size(), 3U);
}

/// With no server: a check that must ask the backend never reaches its verdict.
class SeasonRewards : public PlayerTest {
protected:
    // The verdicts and the worn cosmetic are static and outlive the world. They are cleared here
    // and again in the destructor, so no test sees what another one won or wore.
    SeasonRewards() {
        storeGameManager(world());
        PlayfabRewardsChecker::forgetVerdicts();
        RewardsDresser::CurrentPelo() = {};
        logger = world().create("Backend").add<PlayfabLogger>();
    }
    ~SeasonRewards() override {
        PlayfabRewardsChecker::forgetVerdicts();
        RewardsDresser::CurrentPelo() = {};
    }

    // Fills the logger before the checker exists, so that its first frames already find the
    // statistics. Each statistic is a name, a value and the season it belongs to. A second call
    // adds another checker beside the first.
    PlayfabRewardsChecker& check(int scoreSeason, int countrySeason, std::vector<Statistic> mine) {
        logger->ScoreVersion = scoreSeason;
        logger->CountryScoreVersion = countrySeason;
        logger->CountryKeyPerPlayerVersion = countrySeason;
        logger->AllMyStatistics = std::move(mine);
        auto& checker = world().create("Checker").add<PlayfabRewardsChecker>();
        runFrames(3);
        return checker;
    }

    // Initialized before the constructor's body runs, so the player is already started when the
    // game manager is stored.
    DataSaver& player = startPlayer();
    Ref<PlayfabLogger> logger;
};

TEST_F(SeasonRewards, TooFewPointsAnUnknownCountryOrNoSeasonBeforeReachAVerdictWithoutAsking) {
    // Season 4 is running, so the values of season 3 are last season's. 99 points, one short of
    // the 100 tried next, settle both verdicts, although a country is on record.
    check(4, 4, {{"Score", 99, 3}, {"CountryKeyPerPlayer", kSpain + 1, 3}});
    EXPECT_TRUE(PlayfabRewardsChecker::CountryRewardChecked && PlayfabRewardsChecker::PlayerRewardChecked);
    EXPECT_EQ(PlayfabRewardsChecker::MyPrevScore, 99);

    // Enough points: the player's place must be asked for, and waits; the country is known to be none.
    PlayfabRewardsChecker::forgetVerdicts();
    // 40 stands for no country, so it reads as -1 and that verdict needs no question. The player's
    // verdict stays open because its answer has to come from the backend.
    const PlayfabRewardsChecker& unknown = check(4, 4, {{"Score", 100, 3}, {"CountryKeyPerPlayer", 40, 3}});
    EXPECT_TRUE(PlayfabRewardsChecker::CountryRewardChecked);
    EXPECT_FALSE(PlayfabRewardsChecker::PlayerRewardChecked);
    EXPECT_EQ(unknown.MyPrevCountry, -1);

    // The country statistic's first season: there is none before it to have won.
    PlayfabRewardsChecker::forgetVerdicts();
    // The row carries -1, which is exactly 0 - 1, so comparing seasons alone would take it for
    // last season's.
    check(4, 0, {{"Score", 500, 3}, {"CountryKeyPerPlayer", kSpain + 1, -1}});
    EXPECT_TRUE(PlayfabRewardsChecker::CountryRewardChecked);

    // The first season of all: no points last season, so nothing at all.
    PlayfabRewardsChecker::forgetVerdicts();
    // The 300 points belong to the running season 0, so they don't count as the previous score.
    check(0, 0, {{"Score", 300, 0}});
    EXPECT_TRUE(PlayfabRewardsChecker::CountryRewardChecked && PlayfabRewardsChecker::PlayerRewardChecked);
    EXPECT_EQ(PlayfabRewardsChecker::MyPrevScore, 0);
}

TEST_F(SeasonRewards, TheHundredthPlaceEarnsTheRewardWhichWaitsForTheAccountsWordBeforeItPays) {
    PlayfabRewardsChecker& checker = check(7, 7, {{"Score", 99, 6}});
    checker.PlayerIndividuallyGotThePos(101);
    EXPECT_FALSE(checker.PlayerReward);
    checker.PlayerIndividuallyGotThePos(100);
    ASSERT_TRUE(checker.PlayerReward);

    player.diamonds = 0;
    // No answer arrives, so the payment stays at Asking: no diamonds are added, and no season is
    // noted as paid.
    checker.GivePlayerReward();
    runFrames(3);
    EXPECT_EQ(PlayfabRewardsChecker::PlayerRewardPayment, PlayfabRewardsChecker::Payment::Asking);
    EXPECT_EQ(static_cast<int>(player.diamonds), 0);
    EXPECT_FALSE(prefs().has(PlayfabRewardsChecker::kPaidSeasonKey));
}

TEST_F(SeasonRewards, ACountryPrizeIsWonAndWornOnceAndAPlaceOffThePodiumWinsNothing) {
    PlayfabRewardsChecker& checker = check(14, 14, {{"Score", 10, 13}, {"CountryKeyPerPlayer", kSpain + 1, 13}});
    // The country and its place are handed over directly, in place of a leaderboard's answer.
    // Season 14 is running, so the prize is that of season 13, place 2: "capitan".
    checker.MyPrevCountry = kSpain;
    checker.MyCountryGotThePos(2, "Spain");
    checker.GiveCountryReward(false);
    EXPECT_EQ(logger->userData.Rewards, std::vector<std::string>{"capitan"});
    EXPECT_EQ(RewardsDresser::CurrentPeloName(), "capitan");

    // Place 4 has no item, so the list of rewards keeps its single entry.
    checker.CountryRewardPos = 4;
    checker.GiveCountryReward(false);
    EXPECT_EQ(logger->userData.Rewards.size(), 1U);
}

} // namespace

} // namespace tc
