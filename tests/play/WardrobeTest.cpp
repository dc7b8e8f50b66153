/*
 * Plays through the wardrobe window and checks that the screen, the save, the preferences and the
 * recorded events agree about what was bought, tried on or worn. A test first writes a prepared
 * save into its scratch folder, then starts a game on that folder and opens the window from the
 * hub, the career bar or the online card. Where lasting effects matter, the game is ended and the
 * folder is read again, either directly or by a second game. Gear is kept in the save as one
 * number per item, while kits, dances and hair live in the preferences and may be written only
 * when the window closes.
 */
#include "client/ScriptedPlayer.h"
#include "support/Balances.h"
#include "support/PassAds.h"
#include "support/PreparedSave.h"
#include "support/TestGame.h"

#include "engine/render/Bitmap.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

namespace tc {
namespace {

// Positions of two categories in the save's equipments. They also bound the loop of the last test,
// which runs from 0 to 3 and so leaves out the fifth category.
constexpr int kShirts = 0;
constexpr int kBalls = 3;

class Wardrobe : public testing::Test {
protected:
    /// Fifteen items in each category, the first of each worn.
    static SaveClass dressedSave(int coins) {
        SaveClass save = careerSave(14);
        save.coins = static_cast<float>(coins);
        // Each number is the state of an item: 0 is not owned, 1 is a gift that was never worn, 2
        // is owned but not worn and 3 is worn.
        save.equipments.assign(5, std::vector<int>(15, 0));
        for (auto& items : save.equipments) items[0] = 3;
        return save;
    }

    // Expects a game standing at the hub. The daily shot's popup is declined first, since it comes
    // up over the hub's buttons.
    static void open(Playtest& game) {
        declineDailyShot(game);
        game.tap("Hub/Shortcuts/Wardrobe");
        game.run("wait 0.6");
    }

    static void pick(Playtest& game, const std::string& tab, int slot) {
        game.tap("Vestuario/Panel/Tabs/" + tab);
        game.tap("Vestuario/Panel/Gear/Items/Slot" + std::to_string(slot));
    }

    /// Where to look at it, when the developer asks for pictures.
    static void picture(Playtest& game, const std::string& name) {
        // Does nothing unless the environment variable is set, so an ordinary run writes no
        // pictures.
        if (const char* folder = std::getenv("TOPCORNER_SHOTS")) game.run("shot {}/{}.png", folder, name);
    }

    /// The points of the same first kick of the third level, wearing this ball.
    int careerPointsWith(int ball) {
        SaveClass save = dressedSave(0);
        // The order of these two lines matters for ball 0: it is first marked as owned and then as
        // worn. The other way round it would end as 2, and no ball would be worn at all.
        save.equipments[kBalls][0] = 2;
        save.equipments[kBalls][ball] = 3;
        // A folder of its own for each call, so that the two runs being compared start from equal
        // saves that differ only in the ball.
        const ScratchFolder folder;
        writeSave(folder, save);
        TestGame game{folder, {"--level", "3"}};
        ScriptedPlayer player{game};
        // The aim is the same for each ball. The comparison of points holds only because of that.
        player.kickAt({-2.9F, 2, 0});
        game.run("wait 1.5");
        picture(game, "ball-" + std::to_string(ball));
        return game.state()["level"]["totalGoals"];
    }

    ScratchFolder data;
    const std::vector<std::string> home{"--scene", "Home"};
};

TEST_F(Wardrobe, SellsGearForCoinsAndTheKickerWearsItAfterARestart) {
    // Exactly the price of shirt 5: after buying it the balance is 0, which also makes the ball
    // tried later too dear.
    writeSave(data, dressedSave(1000));
    {
        TestGame game{data, home};
        open(game);
        picture(game, "wardrobe");
        pick(game, "Shirts", 5);
        EXPECT_TRUE(game.shows("Vestuario/Panel/Gear/Buy"));
        EXPECT_EQ(readSave(data).equipments[kShirts][5], 0) << "a preview is not a purchase";
        EXPECT_FALSE(game.shows("Model/Bought"));
        game.tap("Vestuario/Panel/Gear/Buy");
        game.run("wait 0.4");
        picture(game, "bought");
        EXPECT_TRUE(game.shows("Model/Bought")) << "the coins just spent are marked";
        EXPECT_EQ(balancesOf(game).coins, 0);
        EXPECT_FALSE(game.shows("Vestuario/Panel/Gear/Buy"));
        const std::vector<int> shirts = readSave(data).equipments[kShirts];
        // Only one item of a category may be worn. Buying shirt 5 makes it 3 and turns the former
        // shirt 0 from 3 into 2, so that it stays owned.
        EXPECT_EQ(std::ranges::count(shirts, 3), 1);
        EXPECT_EQ(shirts[5], 3);
        EXPECT_EQ(shirts[0], 2);
        EXPECT_EQ(eventsNamed(data, "VestuarioCompra").back()["Producto"], "SHIRT_5");

        pick(game, "Balls", 14);
        EXPECT_TRUE(game.shows("Vestuario/Panel/Model/BallFactor"));
        picture(game, "ball-preview");
        game.tap("Vestuario/Panel/Gear/Buy");
        EXPECT_TRUE(game.shows("NoCoins"));
        game.tap("NoCoins/Panel/Close");
        // Tried on last and never bought. Closing the window must drop it, and the checks below
        // expect shirt 5 to be worn all the same.
        pick(game, "Shirts", 9);
        game.tap("Vestuario/Panel/Close");
        game.run("wait 0.5");
        EXPECT_FALSE(game.shows("Vestuario"));
        game.kill();
    }
    // Read after the game has ended, so this is what it had already put on disk.
    const SaveClass saved = readSave(data);
    EXPECT_EQ(saved.coins, 0);
    EXPECT_EQ(saved.equipments[kShirts][5], 3);
    EXPECT_EQ(saved.equipments[kShirts][9], 0);
    EXPECT_EQ(saved.equipments[kBalls][14], 0);

    // A second game on the same folder, to see that the kicker on the pitch is dressed from the
    // save.
    TestGame level{data, {"--level", "3"}};
    level.run("until 10 ready");
    picture(level, "kicker");
    const Json kicker = level.run("kicker");
    EXPECT_EQ(kicker["shirt"], 5) << "the shirt bought, not the one tried on last";
    EXPECT_EQ(kicker["shorts"], 0);
    EXPECT_EQ(kicker["ball"], 0) << "nor the ball that he could not pay for";
}

TEST_F(Wardrobe, OpensFromTheHubAndFromTheCareersBar) {
    writeSave(data, dressedSave(0));
    TestGame game{data, home};
    picture(game, "hub");
    declineDailyShot(game);
    game.tap("Hub/Career");
    game.run("wait 1");
    picture(game, "career");
    game.tap("Bottom/Tabs/Wardrobe");
    game.run("wait 0.6");
    EXPECT_TRUE(game.shows("Vestuario/Panel/Gear/Items/Slot0"));
    // Leaves by the back key, where the other tests tap the close button.
    game.run("key back");
    game.run("wait 0.6");
    EXPECT_FALSE(game.shows("Vestuario")) << "the back key closes it too";
}

TEST_F(Wardrobe, EquipsWhatTheChestGaveAtNoCost) {
    SaveClass save = dressedSave(500);
    // State 1 marks a ball that came from a chest. Picking it needs no Buy button: it goes
    // straight to 3, the worn ball 0 drops to 2 and the coins stay at 500.
    save.equipments[kBalls][11] = 1;
    writeSave(data, save);
    TestGame game{data, home};
    open(game);
    pick(game, "Balls", 11);
    EXPECT_FALSE(game.shows("Vestuario/Panel/Gear/Buy"));
    EXPECT_TRUE(game.shows("Vestuario/Panel/Model/BallFactor"));
    EXPECT_EQ(balancesOf(game).coins, 500);
    EXPECT_EQ(readSave(data).equipments[kBalls][11], 3);
    EXPECT_EQ(readSave(data).equipments[kBalls][0], 2);
}

TEST_F(Wardrobe, AFasterBallMakesACareerGoalWorthMore) {
    const int plain = careerPointsWith(0);
    // A first kick without points would make the comparison empty, as 0 equals 0 times one and a
    // half.
    ASSERT_GT(plain, 0);
    // Ball 14 is worth one and a half times the plain ball, worked out in whole numbers: 150
    // points become 225.
    EXPECT_EQ(careerPointsWith(14), plain * 3 / 2);
}

TEST_F(Wardrobe, SellsKitsAndDancesForDiamondsFromTheOnlineTeam) {
    SaveClass save = dressedSave(0);
    // Enough for the two purchases and no more: the kit takes 3000 and leaves 1600, and the dance
    // takes those.
    save.diamonds = 4600;
    writeSave(data, save);
    // The value of DataMundial is itself JSON kept as a string, hence the escaped quotes inside.
    writePreferences(data, R"({"GDPR": 1, "DataMundial": "{\"keyPlayerOnline\": 5}"})");
    {
        TestGame game{data, home};
        declineDailyShot(game);
        game.tap("Hub/Online");
        game.run("wait 2");
        game.tap("Card/Wardrobe");
        game.run("wait 0.6");
        EXPECT_TRUE(game.shows("Vestuario/Panel/Kits"));
        // Opened from the online card, the same window offers kits and dances in place of the gear
        // for coins.
        EXPECT_FALSE(game.shows("Vestuario/Panel/Tabs/Shirts"));
        game.tap("Kits/Grid/Kit3");
        picture(game, "kit-offer");
        game.tap("Kits/Offer/Buy");
        EXPECT_EQ(balancesOf(game).diamonds, 1600);
        EXPECT_EQ(game.state()["prefs"]["Premium"], R"({"idsUnlocked":[0,3],"idSelected":3})");

        game.tap("Vestuario/Panel/Tabs/Dances");
        game.tap("Dances/Grid/Dance2");
        game.run("wait 0.5");
        picture(game, "dance-offer");
        game.tap("Dances/Offer/Buy");
        EXPECT_EQ(balancesOf(game).diamonds, 0);
        EXPECT_EQ(game.state()["prefs"]["VictoriasAnim"], R"({"idsUnlocked":[0,2],"idSelected":2})");
        // Taps the five dances in turn and takes eight pictures of each, 0.105 seconds apart. The
        // loop ends on dance 4, which is not owned, so its offer must still be showing below.
        for (int dance = 0; dance < 5; ++dance) {
            game.tap(fmt::format("Dances/Grid/Dance{}", dance));
            for (int frame = 0; frame < 8; ++frame) {
                game.run("wait 0.105");
                picture(game, fmt::format("dance{}-{}", dance, frame));
            }
        }
        EXPECT_TRUE(game.shows("Dances/Offer"));
        game.tap("Dances/Grid/Dance2");
        EXPECT_FALSE(game.shows("Dances/Offer")) << "an owned dance is worn at once";

        game.tap("Vestuario/Panel/Tabs/Kits");
        game.tap("Kits/Grid/Kit4");
        game.tap("Kits/Offer/Buy");
        EXPECT_TRUE(game.shows("Shop")) << "one diamond short opens the shop";
        EXPECT_EQ(balancesOf(game).diamonds, 0);
        // The refused kit records no event, so there is still one purchase of each sort.
        EXPECT_EQ(eventsNamed(data, "PremiumEquipPurchased").size(), 1);
        EXPECT_EQ(eventsNamed(data, "BailePurchased").size(), 1);
        game.tap("Shop/Header/Close");

        // Picking an owned kit changes the choice at once in the window, but the preferences keep
        // 3 until the window is closed.
        game.tap("Kits/Grid/Kit0");
        EXPECT_EQ(game.state()["prefs"]["Premium"], R"({"idsUnlocked":[0,3],"idSelected":3})") << "until a save point";
        game.tap("Vestuario/Panel/Close");
        game.run("wait 0.5");
        EXPECT_EQ(game.state()["prefs"]["Premium"], R"({"idsUnlocked":[0,3],"idSelected":0})");
        game.kill();
    }
    // Started without setting anything up again, so the dance can only come from the preferences
    // on disk.
    TestGame restarted{data, home};
    EXPECT_EQ(restarted.state()["prefs"]["VictoriasAnim"], R"({"idsUnlocked":[0,2],"idSelected":2})");
}

TEST_F(Wardrobe, DressesTheHeadInAHairStyleAndColourThatTheKickerThenWears) {
    writeSave(data, dressedSave(0));
    {
        TestGame game{data, home};
        open(game);
        game.tap("Vestuario/Panel/Tabs/Hair");
        EXPECT_FALSE(game.shows("Hair/Colors")) << "no hair style is worn yet";
        // A style that is still locked can be tried on, but the window then shows how to unlock it
        // instead of the colours.
        game.tap("Cosmetics/Content/capitan");
        EXPECT_TRUE(game.shows("Hair/UnlockOnline")) << "a season's reward is won online";
        for (const std::string_view style : {"crest", "afro", "bun", "spikes", "curls", "mohawk"}) {
            game.tap("Cosmetics/Content/" + std::string{style});
            if (style == "crest") picture(game, "hair-new");
            // The length of the name picks the colour, which varies it without a table: bun takes
            // 3, afro 4, crest and curls 5, spikes and mohawk 6.
            game.tap("Hair/Colors/Color" + std::to_string(style.size()));
            picture(game, "hair-" + std::string{style});
        }
        EXPECT_FALSE(game.shows("Hair/UnlockOnline"));
        EXPECT_TRUE(game.shows("Hair/Colors"));
        // Mohawk was the last style tapped in the loop, so this colour belongs to it, and these
        // two are what must be saved.
        game.tap("Hair/Colors/Color3");
        EXPECT_FALSE(game.state()["prefs"].contains("Pelos")) << "until a save point";
        game.tap("Vestuario/Panel/Close");
        game.run("wait 0.5");
        // The preference holds JSON as a string, so it is parsed a second time.
        const Json pelo = Json::parse(game.state()["prefs"]["Pelos"].get<std::string>());
        EXPECT_EQ(pelo["PeloName"], "mohawk");
        EXPECT_TRUE(pelo["UseColor"]);
        // 0xC9 is 201, and 201 / 255 is about 0.788. The tolerance leaves room for rounding to a
        // byte.
        EXPECT_NEAR(pelo["Color"]["r"].get<float>(), 0xC9 / 255.0F, 0.01F);
        game.kill();
    }
    TestGame level{data, {"--level", "3"}};
    level.run("until 10 ready");
    picture(level, "hair-on-pitch");
    EXPECT_TRUE(level.shows("mohawk"));
    for (const char* other : {"crest", "afro", "bun", "spikes", "curls", "capitan"}) EXPECT_FALSE(level.shows(other));
}

TEST_F(Wardrobe, SharesAPictureOfTheOutfitAndPutsTheWindowBack) {
    writeSave(data, dressedSave(0));
    TestGame game{data, home};
    open(game);
    // Done twice, because the second round works only if the first put the window back and its
    // picture can be written over.
    for (int share = 0; share < 2; ++share) {
        game.tap("Vestuario/Panel/Model/Share");
        game.run("until 3 shown ShareSheet/Panel");
        EXPECT_FALSE(game.shows("Vestuario/Panel/Tabs")) << "the picture shows the outfit alone";
        game.run("wait 0.4");
        picture(game, "share-sheet");
        const auto size = Bitmap::readPngSize(data.path() + "/screenshot.png");
        ASSERT_TRUE(size);
        // The screen is thus 540 by 960, and the picture doubles each side.
        EXPECT_EQ(*size, (Size{1080, 1920})) << "twice the screen";
        game.tap("ShareSheet/Panel/Send");
        game.run("wait 1.5");
        EXPECT_TRUE(game.shows("Vestuario/Panel/Tabs"));
        EXPECT_TRUE(game.shows("Vestuario/Panel/Model/Share"));
        EXPECT_TRUE(game.shows("TopBar"));
    }
    const std::vector<Json> shares = eventsNamed(data, "Share");
    ASSERT_EQ(shares.size(), 2);
    EXPECT_EQ(shares.back()["text"], "Check my outfit!");
    EXPECT_EQ(shares.back()["type"], "image/jpeg");
}

TEST_F(Wardrobe, PutsTheWindowBackWhenNoPictureCanBeShared) {
    writeSave(data, dressedSave(0));
    // The file sets up the first failure, a chooser that does not open. Its path goes to the game
    // as an argument.
    const std::string fails = data.write("settings.toml", "share.mode = 'fails'");
    {
        TestGame game{data, {"--scene", "Home", "--settings", fails}};
        open(game);
        game.tap("Vestuario/Panel/Model/Share");
        game.run("wait 1");
        EXPECT_FALSE(game.shows("ShareSheet"));
        EXPECT_TRUE(game.shows("Vestuario/Panel/Tabs"));
        EXPECT_THAT(game.log(), testing::HasSubstr("The share chooser did not open"));
    }
    std::filesystem::remove(data.path() + "/screenshot.png");
    // The second failure: a directory stands where the picture should go, so the file cannot be
    // written. Whatever is there from the first half is removed before, as a directory cannot be
    // made over a file.
    std::filesystem::create_directory(data.path() + "/screenshot.png");
    TestGame game{data, home};
    open(game);
    game.tap("Vestuario/Panel/Model/Share");
    game.run("wait 1");
    EXPECT_FALSE(game.shows("ShareSheet"));
    EXPECT_TRUE(game.shows("Vestuario/Panel/Model/Share"));
    EXPECT_THAT(game.log(), testing::HasSubstr("could not be saved"));
}

TEST_F(Wardrobe, PutsEveryItemOnTheModel) {
    writeSave(data, dressedSave(0));
    TestGame game{data, home};
    open(game);
    for (const char* tab : {"Shirts", "Shorts", "Boots", "Balls", "Skins"}) {
        for (int item = 0; item < 15; ++item) {
            pick(game, tab, item);
            picture(game, fmt::format("{}-{:02}", tab, item));
        }
    }
    game.tap("Vestuario/Panel/Close");
    game.run("wait 0.5");
    const SaveClass saved = readSave(data);
    for (int category = kShirts; category <= kBalls; ++category) {
        EXPECT_EQ(std::ranges::count(saved.equipments[category], 0), 13) << "previews are taken off";
        EXPECT_EQ(std::ranges::count(saved.equipments[category], 3), 1);
    }
}

} // namespace
} // namespace tc
