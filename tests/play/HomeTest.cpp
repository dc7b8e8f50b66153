/*
 * Plays the Home scene as a player would: taps on named controls, timed waits and trips to the
 * background, then checks on texts, logs and the files left on disk. The tests that use the
 * fixture write a save, and sometimes preferences, into its scratch folder before a game starts
 * there, so the game opens in a known state. Several start a second game in the same folder, which
 * is how they prove that something outlived a quit or a kill. The title test at the end needs no
 * game at all.
 */
#include "client/ScriptedPlayer.h"
#include "support/Balances.h"
#include "support/PassAds.h"
#include "support/PreparedSave.h"
#include "support/TestGame.h"
#include "support/ThreeStars.h"

#include "engine/render/Bitmap.h"
#include "game/backend/FacebookManager.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

namespace tc {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

// GoogleTest builds a new fixture for each test, so nothing on disk passes from one test to the
// next. The folder is a member and so outlives the games, which are locals of the test bodies.
class Home : public testing::Test {
protected:
    // Pins the game's clock, without which the countdowns below could not be compared with fixed
    // texts. Takes hours and minutes only: "17:01" becomes 2030-01-01T17:01:00Z.
    static std::vector<std::string> at(const std::string& time) {
        return {"--scene", "Home", "--now", "2030-01-01T" + time + ":00Z"};
    }

    // Expects the Home scene with the hub in front. The daily shot is declined before the hub is
    // tapped; a caller may have declined it already.
    static void openMap(Playtest& game) {
        declineDailyShot(game);
        game.tap("Hub/Career");
        game.run("wait 1");
    }

    ScratchFolder data;
};

TEST_F(Home, ShowsChestMissionGiftRatingAndNextLevelInTurn) {
    writeSave(data, oneStarShortOfTheChest());
    TestGame game{data, {"--level", "3"}};
    winWithThreeStarsAndComeHome(game);

    // The first of three stars fills the chest. Collecting at once must not strand the other two.
    game.run("until 6 shown Opening/Collect");
    game.run("wait 1.9");
    // Pictures are taken only when the variable names a folder; the checks do not depend on them.
    if (const char* folder = std::getenv("TOPCORNER_SHOTS")) game.run("shot {}/new-gear.png", folder);
    EXPECT_EQ(game.text("ChestBar/Count"), "6/6");
    // Read while the game still runs and before Collect is tapped: the unlocked item is on disk as
    // soon as the chest shows it.
    EXPECT_EQ(readSave(data).equipments[0][1], PlayerState::kUnlocked);
    doubleTap(game, "Opening/Collect");
    game.run("until 2 shown Window/Panel/Missions");
    game.run("wait 4");
    // One of the three stars took the chest from 5 to 6 of 6, and the two left over count towards
    // the next one.
    EXPECT_EQ(game.text("ChestBar/Count"), "2/6");

    game.tap("Tabs/Missions");
    game.run("wait 2");
    EXPECT_FALSE(game.shows("LevelDetails"));
    const Balances before = balancesOf(game);
    game.tap("Level (4)");
    game.run("wait 0.5");
    doubleTap(game, "GiftWindow/Panel/Collect");
    game.run("wait 3");
    game.tap("RateWindow/Panel/Yes");
    game.run("until 1 shown LevelDetails");
    // The balances not named here are zero, so this also checks that nothing else was paid, and
    // that the double tap paid 10 diamonds and not 20.
    EXPECT_EQ(balancesOf(game) - before, (Balances{.diamonds = 10}));
    EXPECT_EQ(readSave(data).diamonds, before.diamonds + 10);
    // With no store set, the rating leads to the game's entry in the software centre.
    EXPECT_THAT(game.log(), HasSubstr("appstream://org.topcorner.TopCorner"));
}

TEST_F(Home, TheFireballOfferWaitsUntilTheWindowsOfTheVisitHaveClosed) {
    writeSave(data, oneStarShortOfTheChest());
    TestGame game{data, at("12:00")};
    declineDailyShot(game);
    // The offer opens itself from the tenth visit of a run on; the daily wheel is the shortest way out and back.
    for (int visit = 2; visit < 10; ++visit) {
        game.tap("Hub/Shortcuts/DailyShot");
        game.tap("DailyShot/Panel/Play");
        passAdsUntil(game, "scene Level1");
        game.tap("DailyWheel/Exit");
        passAdsUntil(game, "scene Home");
        game.run("wait 2");
        ASSERT_FALSE(game.shows("HomeFireballOffer/Turn/Window")) << visit;
    }
    game.tap("Hub/Career");
    game.run("wait 1");
    // The level's details may open by themselves; the level is tapped only if they have not done
    // so within a second.
    if (!game.ask("until 1 shown LevelDetails/Panel/Foot/Play")["ok"]) game.tap("Level (3)");
    game.tap("LevelDetails/Panel/Foot/Play");
    passAdsUntil(game, "ready");
    winWithThreeStarsAndComeHome(game);

    // The chest's new gear, then the finished mission, each have the screen to themselves.
    game.run("until 8 shown Opening/Collect");
    game.run("wait 3");
    EXPECT_FALSE(game.shows("HomeFireballOffer/Turn/Window"));
    doubleTap(game, "Opening/Collect");
    game.run("until 3 shown Window/Panel/Missions");
    game.run("wait 3");
    EXPECT_FALSE(game.shows("HomeFireballOffer/Turn/Window"));
    game.tap("Tabs/Missions");
    game.run("until 4 shown HomeFireballOffer/Turn/Window/Panel");
}

TEST_F(Home, PaysAGiftInFullHoweverSoonTheGameIsClosed) {
    // Closes the game with Collect untouched, then 0.35 s after the tap, then once everything has
    // played out. All three expect 65 diamonds, so the payment cannot hang on the tap or on its
    // animation.
    for (const double patience : {0.0, 0.35, 6.0}) {
        // Written anew in each round, or the gift collected in the round before would no longer be
        // on the map.
        writeSave(data, careerSave(8));
        writePreferences(data, R"({"GDPR": 1, "LastGiftCollecte": 4})");
        // Or else the cloud would still hold the last round's diamonds.
        std::filesystem::remove(data.file("server.db"));
        TestGame game{data, at("12:00")};
        openMap(game);
        game.tap("Gift (9)");
        if (patience > 0) game.tap("GiftWindow/Panel/Collect");
        game.run("wait {}", patience);
        // The gift asks for a rating next.
        EXPECT_EQ(game.shows("RateWindow/Panel"), patience > 5);
        EXPECT_EQ(game.quit(), 0);
        EXPECT_EQ(readSave(data).diamonds, 65) << patience;
    }
    TestGame restarted{data, at("12:00")};
    openMap(restarted);
    EXPECT_FALSE(restarted.shows("Gift (9)"));
}

TEST_F(Home, TheGamesAccountIsTakenUpAgainAtEachLaunchUntilThePlayerSignsOut) {
    writeSave(data, careerSave(3));
    const auto flipSwitch = [](Playtest& game) {
        game.tap("Economy/TopBar/Settings");
        game.tap("SettingsWindow/Panel/Games");
        game.run("wait 0.5");
    };
    // The same switch signs in at the first launch and out at the second. The second launch
    // therefore starts signed in, and the third, below, does not.
    for (const int launch : {1, 2}) {
        TestGame game{data, at("12:00")};
        openMap(game);
        EXPECT_EQ(game.log().find("Games: signed in") != std::string::npos, launch == 2) << launch;
        flipSwitch(game);
        EXPECT_EQ(game.state()["prefs"]["GPGSLogged"], launch == 1 ? 1 : 0) << launch;
    }
    TestGame game{data, at("12:00")};
    openMap(game);
    EXPECT_THAT(game.log(), testing::Not(HasSubstr("Games: signed in")));
}

TEST_F(Home, FreeCoinsAndHeartsKeepTimeAcrossTheBackgroundAndRestarts) {
    SaveClass save = careerSave(14);
    save.hearts = 3;
    writeSave(data, save);
    // A last claim that cannot be read as a time counts as one made just now, so the clock starts
    // from the full four hours.
    writePreferences(data, R"({"GDPR": 1, "LastRewardTime": "soon"})");
    {
        TestGame game{data, at("10:00")};
        openMap(game);
        EXPECT_THAT(game.text("FreeCoins/Clock"), StartsWith("03:59:"));
        EXPECT_FALSE(game.ask("tap Levels/FreeCoins")["ok"]);
        game.tap("Levels/FreeHeart");
        game.tap("PopUpLife/Panel/Buy");
        watchVideo(game);

        game.run("background 3600");
        game.run("wait 2.5");
        EXPECT_THAT(game.text("FreeCoins/Clock"), StartsWith("02:59:"));
        EXPECT_EQ(game.text("Hearts/Value"), "8");
        EXPECT_THAT(game.text("Hearts/Countdown"), StartsWith("14:"));

        // With the hour before, this makes the four hours after which the coins are due.
        game.run("background 10800");
        game.run("wait 2");
        EXPECT_EQ(game.text("Hearts/Countdown"), "Full");
        EXPECT_FALSE(game.shows("Levels/FreeHeart"));
        doubleTap(game, "Levels/FreeCoins");
        game.kill();
    }
    // The coins were claimed just after 14:00, four hours from the start at 10:00, so the next are
    // due just after 18:00: 59 minutes and some seconds from now. The 200 coins show that the
    // double tap paid once and that the kill lost nothing.
    TestGame game{data, at("17:01")};
    openMap(game);
    EXPECT_EQ(balancesOf(game).coins, 200);
    EXPECT_THAT(game.text("FreeCoins/Clock"), StartsWith("00:59:"));

    game.run("key back");
    game.run("wait 0.5");
    game.ask("tap ExitWindow/Panel/Quit");
    EXPECT_EQ(game.quit(), 0);
    EXPECT_THAT(data.read("notifications.json"), HasSubstr("Free coins!"));
    // Two starts and two returns from the background.
    EXPECT_EQ(eventsNamed(data, "fb_mobile_activate_app").size(), 4) << "at each start and each return";
}

TEST_F(Home, FreeCoinsClaimedWhileTheClockRanAheadWaitNoLongerThanFourHours) {
    writeSave(data, careerSave(14));
    writePreferences(data, R"({"GDPR": 1})");
    const auto on = [](const std::string& day) {
        return std::vector<std::string>{"--scene", "Home", "--now", "2030-01-" + day + "T10:00:00Z"};
    };
    {
        // Two days ahead of the true time.
        TestGame game{data, on("03")};
        openMap(game);
        game.run("background 14400");
        game.run("wait 1");
        game.tap("Levels/FreeCoins");
        game.run("wait 1");
        EXPECT_EQ(balancesOf(game).coins, 200);
    }
    // The claim was made at about 14:00 on the 3rd. Counted from there, the next would be 56 hours
    // away; the wait is held to four.
    TestGame game{data, on("01")};
    openMap(game);
    EXPECT_THAT(game.text("FreeCoins/Clock"), StartsWith("03:59:"));
    game.run("background 14400");
    game.run("wait 1");
    game.tap("Levels/FreeCoins");
    game.run("wait 1");
    EXPECT_EQ(balancesOf(game).coins, 400);
}

TEST_F(Home, TheHubLeadsToTheModesAndComesBack) {
    writeSave(data, careerSave(14));
    const std::string settings = data.write("settings.toml", "links.racing_game = 'https://racing.example'");
    TestGame game{data, {"--scene", "Home", "--settings", settings}};
    game.tap("CrossPromo/Window/Panel/Play");
    EXPECT_THAT(game.log(), HasSubstr("https://racing.example"));
    declineDailyShot(game);
    EXPECT_FALSE(game.shows("Banner/Strip"));

    // The second round shows that coming back leaves the hub fit to be used again.
    for (int visit = 0; visit < 2; ++visit) {
        game.tap("Hub/WorldCup");
        game.run("wait 1");
        EXPECT_FALSE(game.shows("Hub"));
        EXPECT_TRUE(game.shows("Banner/Strip"));
        game.tap("PanelSelectTeam/Column/Back");
    }
    openMap(game);
    EXPECT_FALSE(game.shows("PanelMundial"));
    game.tap("Tabs/Menu");

    game.tap("TopBar/Settings");
    game.tap("Audio/Music");
    game.tap("SettingsWindow/Panel/Language");
    game.tap("Languages/Panel/German");
    game.tap("SettingsWindow/Panel/Close");
    EXPECT_EQ(game.text("Career/Face/Label"), "Karriere");
    EXPECT_EQ(game.text("Hearts/Countdown"), "Voll");
    EXPECT_EQ(game.state()["prefs"]["CurrentLanguage"], "German");
    // Only the second entry, the music, was switched off; the language change left both alone.
    EXPECT_EQ(readSave(data).audioBools, (std::array{true, false}));
}

TEST_F(Home, APlayerWhoHasDoneEverythingSeesFullFigures) {
    SaveClass save = careerSave(108, 3);
    save.savedAllStars = 700;
    // One past the last mission: the figure has to stop at 14/14.
    save.currMission = 15;
    // Post hits without a single shot would divide by zero; the percentage has to read 0%.
    save.totalShoots = 0;
    save.poleHits = 2;
    writeSave(data, save);
    TestGame game{data, at("12:00")};
    openMap(game);
    if (game.shows("StageFinished")) game.tap("StageFinished/Panel/Close");
    EXPECT_EQ(game.text("ChestBar/Count"), "30/30");

    // Opened twice, since figures that added up at each opening would be wrong only the second
    // time.
    for (int opening = 0; opening < 2; ++opening) {
        game.tap("Tabs/Statistics");
        game.run("wait 0.5");
        EXPECT_EQ(game.text("Figures/Missions/Value"), "14/14");
        EXPECT_EQ(game.text("Figures/Posts/Percent"), "0%");
        // Four first items, fifteen skins, and all that the chests hold.
        EXPECT_EQ(game.text("Figures/Items/Value"), "55/75");
        game.tap("Window/Panel/Close");
    }
}

TEST_F(Home, TheSettingsShareTheGamesStorePageWithItsPicture) {
    writeSave(data, careerSave(2));
    const std::string settings = data.write("settings.toml", "links.store_page = 'https://store.example/topcorner'");
    TestGame game{data, {"--scene", "Home", "--settings", settings}};
    declineDailyShot(game);
    game.tap("Economy/TopBar/Settings");
    if (const char* folder = std::getenv("TOPCORNER_SHOTS")) game.run("shot {}/settings.png", folder);
    game.tap("SettingsWindow/Panel/Share");
    game.run("until 3 shown ShareSheet/Panel");
    game.run("wait 0.4");
    if (const char* folder = std::getenv("TOPCORNER_SHOTS")) game.run("shot {}/game-share.png", folder);
    EXPECT_EQ(game.text("ShareSheet/Panel/Title"), "Play now!");
    EXPECT_EQ(game.text("ShareSheet/Panel/Text"), "https://store.example/topcorner");
    EXPECT_TRUE(Bitmap::readPngSize(data.path() + "/share-card.png"));
    game.tap("ShareSheet/Panel/Send");
    game.run("wait 0.5");
    EXPECT_FALSE(game.shows("ShareSheet"));
    EXPECT_EQ(eventsNamed(data, "App Share").size(), 1);
    EXPECT_EQ(eventsNamed(data, "Share").back()["text"], "https://store.example/topcorner");
}

// Close relatives of Spanish are among the languages that get the English title.
TEST(GameShare, IsTitledInSpanishOnlyOnASpanishDevice) {
    EXPECT_EQ(FacebookManager::shareTitle("Spanish"), "¡Juega ahora!");
    for (const char* language : {"English", "Portuguese", "Catalan", ""}) {
        EXPECT_EQ(FacebookManager::shareTitle(language), "Play now!") << language;
    }
}

} // namespace
} // namespace tc
