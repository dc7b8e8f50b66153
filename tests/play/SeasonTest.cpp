/*
 * Plays one account across a season's end against a server process, and checks the windows,
 * balances and preferences that the game then shows. The first fixture prepares a save folder and
 * a server. launch starts the game on both, and winAsTheGame scores through the login that the
 * game left in its folder, so a launch has to come first. The second fixture builds on that: it
 * wins, closes the game and turns the season, so its tests begin with a reward waiting. Folder and
 * server outlive each run of the game, which is how a restart finds the earlier state.
 */
#include "client/BareCaller.h"
#include "client/ServerProcess.h"
#include "game/worldcup/CupRecords.h"
#include "platform/backend/SecretFile.h"
#include "support/Balances.h"
#include "support/PassAds.h"
#include "support/PreparedSave.h"
#include "support/TestGame.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace tc {

namespace {

constexpr int kSpain = 5;
/// The points of the richest cup's win.
constexpr int kBestCupPoints = 40;

/// One player on the real server, who plays, leaves and comes back across a season's end.
class Seasons : public testing::Test {
protected:
    // The online country is already chosen and bought, so the first run reaches the cup without
    // asking for a team. That is what makes the question after the season's turn a real change.
    Seasons() {
        SaveClass save = careerSave(3);
        writeSave(data, save);
        DataMundial cup;
        cup.keyPlayerOnline = kSpain;
        cup.paisesComprados = {kSpain};
        writePreferences(data, Json{{"GDPR", 1}, {"DayDailyShot", 1}, {"DataMundial", toJson(cup)}}.dump());
    }

    // emplace destroys a game that is still held before it builds the next, so the fixture never
    // holds two games on its folder.
    void launch() {
        game.emplace(data, std::vector<std::string>{"--server", server.url()});
        passAdsUntil(*game, "scene Home");
        game->run("wait 2");
    }

    void shot(const std::string& name) {
        if (const char* folder = std::getenv("SEASON_SHOTS")) game->run("shot {}/{}.png", folder, name);
    }

    /// As the game's own account, whose team the game has reported: three wins of the richest cup.
    void winAsTheGame() {
        // The assertions here return from this helper alone: a failure is recorded, but the test
        // that called it runs on.
        std::optional<std::string> device;
        for (const auto& file : std::filesystem::directory_iterator{data.path()})
            if (file.path().string().ends_with(".device-id")) device = SecretFile{file.path().string()}.read();
        ASSERT_TRUE(device);
        BareCaller caller{server.port()};
        // Logging in with the game's own device login makes the wins count for the game's account
        // and not for a new one.
        const auto login = caller.ask(call::LoginWithDevice{*device});
        ASSERT_TRUE(login);
        // Three wins of 40 points make 120, the number that both boards must show afterwards.
        for (int win = 0; win < 3; ++win)
            ASSERT_TRUE(
                caller.ask(call::PlayerScoreUp{.score = kBestCupPoints, .country = kSpain}, login->sessionToken));
    }

    int owned(const char* currency) { return game->state()["player"][currency]; }

    // Members are destroyed from the last to the first, so the game goes before the folder it
    // writes to and the server it talks to.
    ServerProcess server;
    ScratchFolder data;
    std::optional<TestGame> game;
};

TEST_F(Seasons, ASeasonTurnsOverWithBothBoardsBothRewardsPaidOnceTheGiftsResetAndTheTeamAskedAgain) {
    launch();
    winAsTheGame();
    game.reset();
    launch();

    // This season's boards: Spain leads the countries, and the player leads the players.
    game->tap("Hub/Online");
    passAdsUntil(*game, "shown Cup1");
    game->tap("Player/Card/Leaderboard");
    game->run("until 5 shown PopUpLeaderboards/Panel/Table/List/Content/Row0/Flag");
    game->run("wait 1");
    shot("countries");
    EXPECT_EQ(game->text("PopUpLeaderboards/Panel/Table/List/Content/Row0/Name"), "Spain");
    EXPECT_EQ(game->text("PopUpLeaderboards/Panel/Table/List/Content/Row0/Points"), "120");
    EXPECT_EQ(game->text("PopUpLeaderboards/Panel/Table/List/Content/Row1/Points"), "0");
    EXPECT_TRUE(game->shows("PopUpLeaderboards/Panel/Table/List/Content/Row0/Highlight"));
    // Rows count from 0, so a board of 32 countries ends at Row31.
    EXPECT_FALSE(game->shows("PopUpLeaderboards/Panel/Table/List/Content/Row32"));
    EXPECT_THAT(game->text("PopUpLeaderboards/Panel/Clock/RestingTimeText"), testing::HasSubstr("7"));

    game->tap("PopUpLeaderboards/Panel/Players");
    game->run("until 5 shown PopUpLeaderboards/Panel/Table/List/Content/Row0/Flag");
    shot("players");
    EXPECT_EQ(game->text("PopUpLeaderboards/Panel/Table/List/Content/Row0/Place"), "1.");
    EXPECT_EQ(game->text("PopUpLeaderboards/Panel/Table/List/Content/Row0/Points"), "120");
    EXPECT_TRUE(game->shows("PopUpLeaderboards/Panel/Table/List/Content/Row0/Highlight"));

    // One button serves both lists of rewards: the first tap brings the players' list, the second
    // the countries'.
    game->tap("PopUpLeaderboards/Panel/Rewards");
    game->run("wait 0.5");
    shot("rewards-players");
    EXPECT_TRUE(game->shows("PopUpLeaderboards/Panel/RewardsIndividual"));
    game->tap("PopUpLeaderboards/Panel/Rewards");
    game->run("wait 0.5");
    shot("rewards-countries");
    EXPECT_TRUE(game->shows("PopUpLeaderboards/Panel/RewardsPaises"));
    game.reset();

    // The season turns while no game is running, so the next launch is the first to meet it.
    server.turnSeason();
    launch();
    // Taken before the online panel is opened, so that whatever the windows pay shows up as a
    // difference from these two numbers.
    const int hearts = owned("hearts");
    const int diamonds = owned("diamonds");
    game->tap("Hub/Online");
    game->run("until 5 shown PopUpNewSeason/Panel");
    game->run("wait 1");
    shot("new-season");
    game->tap("PopUpNewSeason/Panel/Ok");
    game->run("until 5 shown PopUpCountryReward/Panel");
    game->run("wait 1");
    shot("country-reward");
    EXPECT_THAT(game->text("PopUpCountryReward/Panel/Words"), testing::HasSubstr("Spain"));
    game->tap("PopUpCountryReward/Panel/Ok");
    game->run("until 5 shown PopUpPlayerReward/Panel");
    game->run("wait 1");
    shot("player-reward");
    // The reward is in the balance as soon as the window shows, before Collect is tapped. That is
    // why closing the game at this point must not lose it or pay it again.
    EXPECT_EQ(owned("diamonds"), diamonds + 3000);
    EXPECT_EQ(owned("hearts"), hearts + 50);

    // Closed with the window open: the next run shows it again, and pays nothing more.
    game.reset();
    launch();
    game->tap("Hub/Online");
    game->run("until 5 shown PopUpNewSeason/Panel");
    game->tap("PopUpNewSeason/Panel/Ok");
    game->run("until 5 shown PopUpCountryReward/Panel");
    game->tap("PopUpCountryReward/Panel/Ok");
    game->run("until 5 shown PopUpPlayerReward/Panel");
    // Still measured from the balance before the first payment: a second one would make the
    // difference 6000.
    EXPECT_EQ(owned("diamonds"), diamonds + 3000);
    game->tap("PopUpPlayerReward/Panel/Collect");
    game->run("wait 1");
    // The new season asks for a team again.
    EXPECT_FALSE(game->shows("Cup1"));

    // The next run has nothing more to show or pay. The player picks his team again, and finds last season's
    // board where he left it, and this season's empty.
    game.reset();
    launch();
    game->tap("Hub/Online");
    game->run("wait 2");
    EXPECT_FALSE(game->shows("PopUpNewSeason/Panel"));
    EXPECT_EQ(owned("diamonds"), diamonds + 3000);
    EXPECT_FALSE(game->shows("Cup1"));
    game->tap("Map/Europa");
    game->run("until 3 shown Content/ESP");
    game->tap("Content/ESP");
    game->run("until 3 shown PopUpAlertaPaisOnline/Panel/Yes");
    game->run("wait 0.5");
    game->tap("PopUpAlertaPaisOnline/Panel/Yes");
    passAdsUntil(*game, "shown Cup1");
    EXPECT_EQ(game->text("Season/Bar/Points"), "0 / 100") << "the gifts start over";
    game->tap("Player/Card/Leaderboard");
    game->run("until 5 shown PopUpLeaderboards/Panel/Table/List/Content/Row0/Flag");
    EXPECT_EQ(game->text("PopUpLeaderboards/Panel/Table/List/Content/Row0/Points"), "0");
}

/// Last season's best, on a new season: the windows wait for the online panel.
class SeasonEnded : public Seasons {
protected:
    // The base constructor has already written the save, so it is read back, changed and rewritten
    // before the first launch. A test starts with no game running and has to call launch itself.
    SeasonEnded() {
        // Full hearts, so that two copies of the folder stay alike while time passes.
        SaveClass save = readSave(data);
        save.hearts = save.maxHearts;
        writeSave(data, save);
        launch();
        winAsTheGame();
        game.reset();
        server.turnSeason();
    }

    // Answers the question which copy of the save to keep. The name given in copy is the last part
    // of the button's path, such as KeepCloud.
    static void keepCopy(Playtest& device, const char* copy) {
        device.run("until 5 shown FacebookCanvas/Screen/Conflict/Panel/Compare");
        device.tap("FacebookCanvas/Screen/Conflict/Panel/Compare");
        device.tap(std::string{"Compare/Panel/"} + copy);
        device.tap("Confirmation/Panel/Confirm");
        device.run("until 5 shown Hub");
        device.run("wait 1");
    }

    /// Through the three windows, as far as they go; answers whether the player's own came.
    static bool throughTheWindows(Playtest& device) {
        device.tap("Hub/Online");
        device.run("until 5 shown PopUpNewSeason/Panel");
        device.run("wait 0.5");
        device.tap("PopUpNewSeason/Panel/Ok");
        device.run("until 5 shown PopUpCountryReward/Panel");
        device.run("wait 0.5");
        device.tap("PopUpCountryReward/Panel/Ok");
        // ask hands back the answer, so a window that doesn't come turns into false here. The
        // season's and the country's windows have been confirmed by then in either case.
        if (!device.ask("until 3 shown PopUpPlayerReward/Panel")["ok"]) return false;
        device.run("wait 0.5");
        device.tap("PopUpPlayerReward/Panel/Collect");
        device.run("wait 1");
        return true;
    }
};

TEST_F(SeasonEnded, ThePlayerWhoLeavesHomeBeforeOpeningTheOnlinePanelIsPaidWhenHeOpensIt) {
    launch();
    const int diamonds = owned("diamonds");
    game->tap("Hub/Career");
    game->run("wait 1");
    // The details of a level may already be open on arrival, and then no level has to be tapped
    // first.
    if (!game->shows("LevelDetails/Panel/Foot/Play")) game->tap("Level (4)");
    game->tap("LevelDetails/Panel/Foot/Play");
    passAdsUntil(*game, "scene Level1");
    game->run("until 10 ready");
    game->tap("TopBar/Settings");
    game->tap("Pause/Panel/GiveUp");
    passAdsUntil(*game, "scene Home");
    game->run("wait 1");
    // This number stays 0 while the windows are still owed and becomes 1 once they have been gone
    // through. A trip into a level and back must not move it.
    EXPECT_EQ(game->state()["prefs"]["LeaderboardsVersion"], 0) << "the season waits for its windows";
    if (game->shows("LevelDetails/Panel/Close")) game->tap("LevelDetails/Panel/Close");
    game->run("wait 0.5");
    game->tap("Tabs/Menu");
    game->run("wait 1");

    EXPECT_TRUE(throughTheWindows(*game));
    EXPECT_EQ(owned("diamonds"), diamonds + 3000);
    EXPECT_EQ(game->state()["prefs"]["LeaderboardsVersion"], 1);
}

TEST_F(SeasonEnded, AClaimThatFindsNoServerIsAskedAgainUntilItIsPaidOnce) {
    launch();
    const int diamonds = owned("diamonds");
    // The server goes away only after the launch, so the game already knows of the new season and
    // can show the first two windows without it.
    server.kill();
    game->tap("Hub/Online");
    game->run("until 5 shown PopUpNewSeason/Panel");
    game->run("wait 0.5");
    game->tap("PopUpNewSeason/Panel/Ok");
    game->run("until 5 shown PopUpCountryReward/Panel");
    game->run("wait 0.5");
    game->tap("PopUpCountryReward/Panel/Ok");
    // The player's window depends on the server's answer: with no server it stays away and nothing
    // is paid.
    EXPECT_FALSE(game->ask("until 5 shown PopUpPlayerReward/Panel")["ok"]);
    EXPECT_EQ(owned("diamonds"), diamonds);

    server.start();
    // Nothing is tapped between the server's return and this window, so the game has to repeat the
    // claim by itself within the limit of 60.
    game->run("until 60 shown PopUpPlayerReward/Panel");
    game->run("wait 0.5");
    game->tap("PopUpPlayerReward/Panel/Collect");
    game->run("wait 1");
    EXPECT_EQ(owned("diamonds"), diamonds + 3000);
    EXPECT_EQ(game->state()["prefs"]["LeaderboardsVersion"], 1);
    // Leaves time for a repeated claim that was still under way; if it paid too, the balance would
    // move again.
    game->run("wait 60");
    EXPECT_EQ(owned("diamonds"), diamonds + 3000);
}

TEST_F(SeasonEnded, TwoDevicesOfOneAccountThatOpenTheWindowsTogetherArePaidOnce) {
    // Declared before the second game, so the folder is still there when that game is destroyed.
    const ScratchFolder other;
    // The copy takes the device login along, which makes both folders one account. It is made
    // before the launch, while no game is writing to the folder.
    std::filesystem::copy(data.path(), other.path(), std::filesystem::copy_options::recursive);
    launch();
    std::optional<TestGame> second{std::in_place, other, std::vector<std::string>{"--server", server.url()}};
    passAdsUntil(*second, "scene Home");
    second->run("wait 2");
    const Balances before = balancesOf(*game);
    // Equal balances at the start let the one value serve as the base for both devices below.
    ASSERT_EQ(balancesOf(*second), before);

    // Both logged in and both shown the new season: the account pays the one that asks first.
    EXPECT_TRUE(throughTheWindows(*game));
    EXPECT_FALSE(throughTheWindows(*second));
    EXPECT_EQ(balancesOf(*game) - before, (Balances{.diamonds = 3000, .hearts = 50, .fireballs = 10}));
    EXPECT_EQ(balancesOf(*second), before);

    // The paid copy goes to the cloud last, and the other device takes it: it carries the payment, and adds none.
    second.reset();
    game.reset();
    second.emplace(other, std::vector<std::string>{"--server", server.url()});
    passAdsUntil(*second, "scene Home");
    second->run("wait 2");
    keepCopy(*second, "KeepCloud");
    second->tap("Hub/Online");
    second->run("wait 2");
    EXPECT_FALSE(second->shows("PopUpNewSeason/Panel"));
    // Measured from the shared start, the second device holds exactly one payment: 3000 diamonds,
    // where a claim of its own on top would make 6000.
    EXPECT_EQ(balancesOf(*second) - before, (Balances{.diamonds = 3000, .hearts = 50, .fireballs = 10}));
}

} // namespace

} // namespace tc
