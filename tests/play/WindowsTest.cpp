/*
 * Walks the game through its windows and checks that texts fit their boxes and buttons are large
 * enough to hit. The fixture writes a save into a scratch folder, a test starts the game on that
 * folder and taps its way from window to window, and look() reads the layout back at the stops.
 * Since a window is closed by tapping its own button, a window that cannot be closed breaks the
 * steps after it. The last test repeats the text check with very large balances, at home and on
 * the pitch.
 */
#include "client/ScriptedPlayer.h"
#include "support/Balances.h"
#include "support/PassAds.h"
#include "support/PreparedSave.h"
#include "support/TestGame.h"
#include "support/ThreeStars.h"

#include <algorithm>
#include <cstdlib>

namespace tc {
namespace {

/// A 9:16 screen is this many layout units across and up.
constexpr float kUnitsAcross = 338;
constexpr float kUnitsUp = 600;
/// The least a finger should have to hit, in layout units.
constexpr float kSmallestButton = 34;

/// Every text on screen fits its box, and every button that takes a touch is big enough for a finger.
/// With TOPCORNER_SHOTS naming a folder, the frame is kept there too.
void look(Playtest& game, const std::string& name) {
    game.run("wait 0.6");
    if (const char* folder = std::getenv("TOPCORNER_SHOTS")) game.run("shot {}/{}.png", folder, name);
    const Json ui = game.ask("ui");
    for (const Json& text : ui["texts"]) {
        EXPECT_TRUE(text["fits"].get<bool>()) << name << ": " << text["path"] << " \"" << text["text"] << '"';
    }
    for (const Json& button : ui["buttons"]) {
        // Buttons that take no touch at the moment are skipped, so a disabled one may be smaller.
        if (!button["tappable"].get<bool>()) continue;
        const float across = button["rect"][2].get<float>() * kUnitsAcross;
        const float up = button["rect"][3].get<float>() * kUnitsUp;
        // A rect holds shares of the screen, so a width of 0.1 is 33.8 units. The half unit of
        // slack lets that pass, while 0.09, or 30.4 units, fails.
        EXPECT_GE(std::min(across, up), kSmallestButton - 0.5F)
            << name << ": " << button["path"] << " is " << across << " by " << up;
    }
}

/// Each window is looked at with the banner under it and without. The player has nothing left to spend,
/// so that every offer opens.
class Windows : public testing::TestWithParam<bool> {
protected:
    // Runs before the test body, so the save is in the folder when the game first opens it. A true
    // parameter leaves ads on, which is the banner case.
    Windows() {
        SaveClass save = careerSave(14);
        save.adsOff = !GetParam();
        save.hearts = 0;
        save.superShots = 0;
        save.diamonds = 0;
        writeSave(data, save);
    }

    // Keeps the pictures of the two runs apart, as both go to the same folder.
    std::string named(const std::string& window) const { return window + (GetParam() ? "-banner" : ""); }

    ScratchFolder data;
};

TEST_P(Windows, HomeOffersFitAndCanBeClosed) {
    TestGame game{data, {"--scene", "Home", "--now", "2030-01-01T12:00:00Z"}};
    declineDailyShot(game);
    game.tap("Hub/Career");
    game.run("wait 1");
    game.tap("Levels/FreeHeart");
    look(game, named("heart-video"));
    game.tap("PopUpLife/Panel/Close");
    game.tap("TopBar/Balances/Hearts");
    game.run("wait 1");
    // The condition itself makes the tap, so leaving the loop early means the buy button was hit.
    // It is asked rather than run because a refusal is expected until the swipes bring the button
    // into reach.
    for (int swipe = 0; swipe < 10 && !game.ask("tap H1/Buy")["ok"]; ++swipe) {
        game.run("swipe 0.5 0.5 0.3 0.5 0.45");
        game.run("wait 0.6");
    }
    look(game, named("no-diamonds"));
    game.tap("NoDiamonds/Panel/Close");
}

TEST_P(Windows, LevelWindowsFitAndCanBeClosed) {
    TestGame game{data, {"--level", "15", "--now", "2030-01-01T12:00:00Z"}};
    game.run("until 10 ready");
    game.tap("TopBar/Settings");
    look(game, named("pause"));
    // With no hearts left, Retry opens the hearts offer over the pause window instead of
    // restarting, so Resume is still there once the offer is closed.
    game.tap("Pause/Panel/Retry");
    look(game, named("hearts-offer"));
    game.tap("HeartsOffer/Panel/Close");
    game.tap("Pause/Panel/Resume");
    game.run("until 3 ready");
    game.tap("Fireball");
    look(game, named("fireball-offer"));
    game.tap("FireballOffer/Panel/Close");
    ScriptedPlayer player{game, {.error = 0}};
    while (!game.shows("Continue/Panel/No")) {
        player.kickWide();
        // The wait may fail without ending the test: after the last miss the Continue window comes
        // up and the pitch does not become ready again.
        game.ask("until 6 ready");
    }
    look(game, named("continue"));
    // The player has no diamonds, so Yes cannot buy the continuation and the window stays for No
    // to close.
    game.tap("Continue/Panel/Yes");
    look(game, named("continue-short"));
    game.tap("Continue/Panel/No");
}

TEST_P(Windows, RewardWindowsFitAndCanBeClosed) {
    // Replaces the whole save written by the constructor, so the ads choice has to be made again.
    SaveClass save = oneStarShortOfTheChest();
    save.adsOff = !GetParam();
    writeSave(data, save);
    const std::string settings = data.write("settings.toml", "links.package_id = 'example.topcorner'");
    TestGame game{data, {"--level", "3", "--settings", settings}};
    winWithThreeStarsAndComeHome(game);
    game.run("until 6 shown Opening/Collect");
    game.run("wait 1.3");
    look(game, named("chest-opening"));
    doubleTap(game, "Opening/Collect");
    game.run("until 2 shown Window/Panel/Missions");
    game.run("wait 4");
    game.tap("Tabs/Missions");
    game.run("wait 2");
    game.tap("Level (4)");
    look(game, named("map-gift"));
    doubleTap(game, "GiftWindow/Panel/Collect");
    game.run("wait 2.4");
    look(game, named("rating"));
    game.tap("RateWindow/Panel/Later");
}

TEST_P(Windows, TheTenthVisitHomeInARunOffersFireballs) {
    // Starts from the constructor's save to keep its ads choice, and raises the hearts so that
    // nine level starts do not run into the hearts offer.
    SaveClass save = readSave(data);
    save.hearts = 60;
    writeSave(data, save);
    TestGame game{data, {"--scene", "Home", "--now", "2030-01-01T12:00:00Z"}};
    declineDailyShot(game);
    game.tap("Hub/Career");
    // The game opens on visit 1, and each pass leaves for the level and gives up to come home
    // again. The ninth pass therefore ends on visit 10.
    for (int visit = 1; visit < 10; ++visit) {
        game.run("wait 2");
        ASSERT_FALSE(game.shows("HomeFireballOffer/Turn/Window/Panel")) << visit;
        // The visit may have opened the level's window by itself; tapping the map is needed just
        // when it has not.
        if (!game.shows("LevelDetails/Panel/Foot/Play")) game.tap("Level (15)");
        game.tap("LevelDetails/Panel/Foot/Play");
        passAdsUntil(game, "scene Level1");
        game.run("until 10 ready");
        game.tap("TopBar/Settings");
        game.tap("Pause/Panel/GiveUp");
        passAdsUntil(game, "scene Home");
    }
    // It waits for the next level's window, which the visit opened first.
    game.run("wait 2");
    look(game, named("tenth-visit-next-level"));
    EXPECT_FALSE(game.shows("HomeFireballOffer/Turn/Window/Panel"));
    game.tap("LevelDetails/Panel/Close");
    game.run("wait 2");
    EXPECT_TRUE(game.shows("HomeFireballOffer/Turn/Window/Panel"));
    look(game, named("home-fireball-offer"));
    game.tap("HomeFireballOffer/Turn/Window/Panel/Close");
}

// Bool() yields false and true, so each test above runs without the banner and with it.
INSTANTIATE_TEST_SUITE_P(, Windows, testing::Bool());

/// Packs lift a balance past anything the game pays on its own: each must still be read whole, in the top bar and
/// in the shop's header.
TEST(Balances, FitAtAnyCountTheShopCanGive) {
    struct Counts {
        float hearts, coins, diamonds, fireballs;
        const char* heartsShown;
    };
    // Whole numbers in these braces must be exact as floats: 16'777'217 would be a narrowing
    // error. The last row expects 1000K for two thousand million hearts, so the text stops growing
    // long before the count does.
    for (const Counts& counts :
         {Counts{1027, 250'000, 99'999, 5'000, "1027"}, Counts{99'999, 99'999, 1'234'567, 99'999, "99999"},
          Counts{9'999, 12'345'678, 88'880'000, 16'000'000, "9999"}, Counts{2e9F, 2e9F, 2e9F, 2e9F, "1000K"}}) {
        // A new folder for each row keeps one row's balances out of the next.
        const ScratchFolder data;
        SaveClass save = careerSave(14);
        save.hearts = counts.hearts;
        save.coins = counts.coins;
        save.diamonds = counts.diamonds;
        save.superShots = counts.fireballs;
        writeSave(data, save);
        TestGame game{data, {"--scene", "Home", "--now", "2030-01-01T12:00:00Z"}};
        declineDailyShot(game);
        game.tap("Hub/Shortcuts/Shop");
        game.run("wait 2");
        EXPECT_EQ(game.text("Balances/Hearts/Value"), counts.heartsShown);
        const Json ui = game.ask("ui");
        for (const Json& text : ui["texts"]) {
            const std::string path = text["path"];
            if (path.find("Balances/") == std::string::npos && path.find("Header/Fireballs") == std::string::npos)
                continue;
            EXPECT_TRUE(text["fits"].get<bool>()) << path << " \"" << text["text"].get<std::string>() << '"';
        }
        if (const char* folder = std::getenv("TOPCORNER_SHOTS"))
            game.run("shot {}/balances-{}.png", folder, counts.heartsShown);
        // The level below opens the same folder, so the first game has to be gone before it
        // starts.
        game.kill();

        // And the fireballs' badge on the pitch.
        TestGame level{data, {"--level", "3"}};
        level.run("until 10 ready");
        level.run("wait 1");
        const Json pitch = level.ask("ui");
        for (const Json& text : pitch["texts"]) {
            const std::string path = text["path"];
            if (path.find("Fireball") == std::string::npos) continue;
            EXPECT_TRUE(text["fits"].get<bool>()) << path << " \"" << text["text"].get<std::string>() << '"';
        }
        if (const char* folder = std::getenv("TOPCORNER_SHOTS"))
            level.run("shot {}/fireballs-{}.png", folder, counts.heartsShown);
    }
}

} // namespace
} // namespace tc
