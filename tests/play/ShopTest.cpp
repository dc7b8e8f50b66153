/*
 * Buys, or fails to buy, the shop's goods and compares the player's balances before and after. A
 * test writes a save, starts the game on that folder, enters the shop, and then works through a
 * table of deals, finding each button by swiping and checking the gain and the analytics event.
 * The save on disk and the recorded events are read from the same folder, so they also show what a
 * restart would find. Other tests cover rewarded videos, services that are down and the fireball
 * offer on the pitch.
 */
#include "platform/backend/SecretFile.h"
#include "support/Balances.h"
#include "support/PassAds.h"
#include "support/PreparedSave.h"
#include "support/TestGame.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <optional>

namespace tc {
namespace {

using testing::HasSubstr;

struct Deal {
    // The end of the button's path without its "/Buy", which findAndDoubleTap adds.
    std::string button;
    // The numbers stand in the order diamonds, hearts, fireballs, coins, and those left out are
    // zero: {3000, 50, 0, 15000} is 3000 diamonds, 50 hearts and 15000 coins. Prices in diamonds
    // are negative.
    Balances gain;
    /// The name that analytics knows it by.
    std::string code;
};

class Shop : public testing::Test {
protected:
    // Has to run before the game is started, since the game takes its balances from this save.
    void prepare(float diamonds) const {
        SaveClass save = careerSave(14);
        save.diamonds = diamonds;
        writeSave(data, save);
    }

    static void enter(Playtest& game) {
        declineDailyShot(game);
        game.tap("Hub/Shortcuts/Shop");
        game.run("wait 0.5");
    }

    // A button counts only if it can be tapped now, so goods scrolled out of reach are not found.
    // Paths are compared by their ends, and a short path will do if it is unique on the screen.
    static bool inReach(Playtest& game, const std::string& path) {
        const Json screen = game.run("ui");
        return std::ranges::any_of(screen["buttons"], [&](const Json& button) {
            return button["tappable"] && button["path"].get<std::string>().ends_with(path);
        });
    }

    /// Flicks through the carousel, or scrolls on down the shelves.
    static void findAndDoubleTap(Playtest& game, const std::string& goods) {
        const std::string path = goods + "/Buy";
        // Gives up after ten swipes and taps all the same, so missing goods come out as a failed
        // tap or a wrong balance and not as an endless loop.
        for (int i = 0; i < 10 && !inReach(game, path); ++i) {
            // Offers lie in the carousel and need a sideways swipe; the rest need a vertical one.
            // The shelves are scrolled in one direction only, so a table must list their goods
            // from the top down.
            game.run(goods.starts_with("oferta") ? "swipe 0.15 0.6 0.68 0.4 0.68" : "swipe 0.5 0.5 0.3 0.5 0.45");
            game.run("wait 0.6");
        }
        // The second tap must not buy again: the callers expect the gain of a single sale.
        doubleTap(game, path);
    }

    ScratchFolder data;
    const std::vector<std::string> home{"--scene", "Home"};
};

TEST_F(Shop, SellsEachProductOnceAndDropsTheBannerForGood) {
    const std::vector<Deal> deals{{"oferta_nueva_1", {0, 50, 30}, "O1"},
                                  {"oferta_nueva_2", {1500, 50, 30}, "O2"},
                                  {"oferta_nueva_3", {3000, 50, 0, 15000}, "O3"},
                                  {"vidas_50", {0, 50}, "Vidas_50"},
                                  {"diamonds_1000", {1000}, "D1"},
                                  {"diamonds_3000", {3000}, "D2"},
                                  {"diamonds_9000", {9000}, "D3"},
                                  {"diamonds_20000", {20000}, "D4"},
                                  {"diamonds_100000", {100000}, "D5"},
                                  {"fireball_20", {0, 0, 20}, "F1"},
                                  {"fireball_50", {0, 0, 50}, "F2"},
                                  {"ruletin", {}, "Ruletin"},
                                  {"no_ads", {}, "NoAds"}};
    prepare(0);
    TestGame game{data, home};
    enter(game);
    EXPECT_TRUE(game.shows("Banner/Strip"));
    for (const Deal& deal : deals) {
        const Balances before = balancesOf(game);
        findAndDoubleTap(game, deal.button);
        confirmPurchase(game);
        EXPECT_EQ(balancesOf(game) - before, deal.gain) << deal.button;
        EXPECT_EQ(eventsNamed(data, "Compras").back()["Producto"], deal.code);
        EXPECT_FALSE(game.shows("Banner/Strip"));
    }
    // The count includes the purchase being reported, so the last event carries the number of all
    // deals.
    EXPECT_EQ(eventsNamed(data, "Purchase").back()["Previous_purchases"], deals.size());
    EXPECT_EQ(eventsNamed(data, "App Purchase").back()["mygame_packagename"], "no_ads");
    const Balances bought = balancesOf(game);
    // The first process must be gone before the next starts, because two games cannot run on one
    // folder.
    game.kill();

    TestGame restarted{data, home};
    EXPECT_EQ(balancesOf(restarted), bought);
    EXPECT_EQ(restarted.state()["prefs"]["PremiumShot"], 1);
    enter(restarted);
    EXPECT_FALSE(restarted.shows("Banner/Strip"));
    restarted.tap("Shop/Header/Close");
    restarted.tap("Hub/Career");
    restarted.run("wait 1");
    EXPECT_FALSE(restarted.shows("Banner/Strip"));
}

TEST_F(Shop, SellsPacksForDiamondsDownToTheLastOne) {
    const std::vector<Deal> deals{{"H1", {-300, 10}, "H1"},           {"H2", {-1000, 50}, "H2"},
                                  {"H3", {-1500, 100}, "H3"},         {"C1", {-2000, 0, 0, 10000}, "C1"},
                                  {"C2", {-4500, 0, 0, 25000}, "C2"}, {"C3", {-10000, 0, 0, 100000}, "C3"}};
    // The exact sum of the six prices: 300 + 1000 + 1500 + 2000 + 4500 + 10000 = 19300. The last
    // pack takes the balance to 0, which the refusal below relies on.
    prepare(19300);
    TestGame game{data, home};
    enter(game);
    for (const Deal& deal : deals) {
        const Balances before = balancesOf(game);
        findAndDoubleTap(game, deal.button);
        EXPECT_EQ(balancesOf(game) - before, deal.gain) << deal.button;
        EXPECT_EQ(eventsNamed(data, "Compras").back()["Producto"], deal.code);
    }
    // With no diamonds left, the pack leads to the diamond products instead. The purchase is then
    // cancelled, so neither attempt may leave an event or count as a purchase.
    game.tap("C1/Buy");
    game.tap("NoDiamonds/Panel/Shop");
    game.run("wait 0.5");
    game.tap("diamonds_1000/Buy");
    game.tap("StoreSheet/Panel/Cancel");
    game.run("wait 0.5");

    const SaveClass saved = readSave(data);
    EXPECT_EQ(saved.diamonds, 0);
    // The three coin packs add up: 10000 + 25000 + 100000.
    EXPECT_EQ(saved.coins, 135000);
    EXPECT_EQ(saved.hearts, 170);
    EXPECT_EQ(saved.purchasesDone, 0);
    EXPECT_EQ(eventsNamed(data, "Compras").size(), deals.size());
    // Whoever reads the nick learns nothing of the device's login.
    const std::string nick = eventsNamed(data, "Compras").back()["Nick"];
    EXPECT_THAT(nick, testing::MatchesRegex("Guest_[0-9a-f]{19}"));
    std::optional<std::string> login;
    for (const auto& file : std::filesystem::directory_iterator{data.path()})
        if (file.path().string().ends_with(".device-id")) login = SecretFile{file.path().string()}.read();
    ASSERT_TRUE(login);
    // Skips the six characters of "Guest_" and looks for each run of eight digits in the login.
    // With 19 digits the starts go from 6 to 17, twelve runs in all.
    for (std::size_t at = 6; at + 8 <= nick.size(); ++at)
        EXPECT_EQ(login->find(nick.substr(at, 8)), std::string::npos) << nick << " shows part of " << *login;

    // The hub has no banner, and gets its settings button back.
    game.tap("Shop/Header/Close");
    EXPECT_FALSE(game.shows("Banner/Strip"));
    EXPECT_TRUE(game.shows("TopBar/Settings"));
}

TEST_F(Shop, PaysForVideosThatAreWatchedToTheEnd) {
    const std::vector<Deal> deals{{"Content/FreeHeart", {0, 1}, "Video_for_lives"},
                                  {"Content/FreeCoins", {0, 0, 0, 500}, "Video_for_500Coins"},
                                  {"Content/FreeDiamonds", {28}, "Video_for_diamonds"}};
    prepare(0);
    TestGame game{data, home};
    enter(game);
    for (const Deal& deal : deals) {
        const Balances before = balancesOf(game);
        findAndDoubleTap(game, deal.button);
        game.run("wait 2");
        // Time spent in the background must not count as watching: closed right after it, the
        // video pays nothing.
        game.run("background 60");
        game.tap("Ad/Close");
        game.run("wait 0.2");
        EXPECT_EQ(balancesOf(game), before);

        findAndDoubleTap(game, deal.button);
        watchVideo(game);
        EXPECT_EQ(balancesOf(game) - before, deal.gain) << deal.button;
        // The video was opened twice, but only the one watched to its end leaves an event, so the
        // list holds exactly one.
        EXPECT_EQ(eventsNamed(data, deal.code),
                  (std::vector<Json>{{{"Completed_levels", 14}, {"Scene", "Home"}, {"Previous_purchases", 0}}}));
    }
    // In the first stage it says in words what it pays.
    EXPECT_EQ(game.text("FreeDiamonds/Words"), "28 Diamonds");

    game.tap("Shop/Header/Close");
    game.tap("Hub/Career");
    for (const std::string reward : {"Diamonds", "Fireball"}) {
        game.tap("Levels/Videos");
        game.tap("Levels/Free" + reward);
        game.tap("PopUp" + reward + "/Panel/Buy");
        watchVideo(game);
        EXPECT_FALSE(game.shows("PopUp" + reward));
    }
    EXPECT_EQ(eventsNamed(data, "Video_for_diamonds").size(), 2) << "both diamond videos go by one name";
    EXPECT_EQ(eventsNamed(data, "Video_for_fireball").size(), 1);
    // 28 from the shop's video and 10 from the one among the levels.
    EXPECT_EQ(readSave(data).diamonds, 38);
    EXPECT_EQ(readSave(data).superShots, 6);
}

TEST_F(Shop, GivesNothingAndHoldsNobodyUpWhenTheServicesAreDown) {
    prepare(0);
    for (const auto& [mode, complaint] : {std::pair{"fails", "PaymentDeclined"}, {"stalls", "Not initialized"}}) {
        // The mode goes into both settings, so ads and store are down in the same way during one
        // round.
        const std::string settings =
            data.write("settings.toml", fmt::format("ads.mode = '{0}'\nstore.mode = '{0}'", mode));
        TestGame game{data, {"--scene", "Home", "--settings", settings}};
        const Balances before = balancesOf(game);
        enter(game);
        EXPECT_FALSE(game.shows("Banner/Strip"));
        game.tap("oferta_nueva_1/Buy");
        // The payment sheet may not open at all when the store is down, so it is confirmed only if
        // it is there.
        if (game.shows("StoreSheet/Panel")) confirmPurchase(game);
        EXPECT_THAT(game.log(), HasSubstr(complaint));

        findAndDoubleTap(game, "Content/FreeHeart");
        game.tap("Shop/Header/Close", 6);
        EXPECT_EQ(balancesOf(game), before) << mode;
    }
}

TEST_F(Shop, OffersAFireballOnThePitchAndLightsItAtOnce) {
    SaveClass save = careerSave(4);
    // With none in stock, the fireball button opens the offer instead of lighting a ball.
    save.superShots = 0;
    writeSave(data, save);
    TestGame game{data, {"--level", "3"}};
    game.run("until 10 ready");
    game.tap("Fireball");
    game.tap("FireballOffer/Panel/Video/Buy");
    watchVideo(game);
    game.run("wait 0.5");
    EXPECT_EQ(game.state()["level"]["SuperShoot"], true);
    // The fireball that the video earned is already spent on this shot, so the stock is back at 0.
    EXPECT_EQ(balancesOf(game).fireballs, 0);
    EXPECT_FALSE(game.shows("FireballOffer"));
}

} // namespace
} // namespace tc
