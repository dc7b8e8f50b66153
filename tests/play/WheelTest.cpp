/*
 * Plays the two prize wheels, the daily one that is hit with the ball and the one that spins after
 * a level won with three stars, and checks that each pays once and pays what it shows. A test
 * prepares the save and preferences, fixes the date or the random seed, starts the game and lets
 * helpers kick or spin. Balances are read before and after, so that a check sees only the
 * difference. Many purchases and collections are tapped twice on purpose, and the state, events
 * and balances must then show one. Ads may come between scenes and are passed on the way.
 */
#include "client/ScriptedPlayer.h"
#include "support/Balances.h"
#include "support/PassAds.h"
#include "support/PreparedSave.h"
#include "support/TestGame.h"
#include "support/ThreeStars.h"

#include <gmock/gmock.h>

namespace tc {
namespace {

/// 10 March.
constexpr int kDayOfYear = 69;

class Wheels : public testing::Test {
protected:
    // Start arguments for noon of that day. Noon leaves twelve hours to midnight, which is just
    // what the 43200 seconds in the background use up later.
    static std::vector<std::string> on(const std::string& day) {
        return {"--scene", "Home", "--now", day + "T12:00:00Z"};
    }

    // Needs the daily shot's panel to be open already. The wheel stands in the scene Level1, and
    // ads may play before it is reached.
    static void enterTheWheel(Playtest& game) {
        game.tap("DailyShot/Panel/Play");
        passAdsUntil(game, "scene Level1");
        game.run("wait 1.5");
    }

    /// Kicks at the wheel until the ball touches it, and answers what that paid. Misses cost nothing.
    static Balances kickAtTheWheel(Playtest& game) {
        ScriptedPlayer player{game, {.error = 0}};
        const Balances before = balancesOf(game);
        for (int kick = 0; kick < 20; ++kick) {
            game.ask("until 8 ready");
            // Read again before each kick, so that the aim follows the wheel to wherever it is
            // then.
            const Json wheel = game.state()["targets"]["wheels"].at(0);
            player.kickAt({wheel[0], wheel[1], wheel[2]}, Route::Any);
            // Gives the ball time to arrive and the prize time to be booked, since the balances
            // are compared straight afterwards.
            game.run("wait 1.8");
            if (onTheWheel(game)) return balancesOf(game) - before;
        }
        // After twenty misses the failure is recorded and an empty difference is returned, so the
        // caller goes on as if nothing was paid.
        ADD_FAILURE() << "The wheel was never hit";
        return {};
    }

    /// The ball rides the wheel until the next kick is prepared.
    static bool onTheWheel(Playtest& game) {
        const Json state = game.state();
        const double z = state["ball"]["position"][2];
        // Only the depth is compared: a ball within 0.5 of the wheel's depth counts as riding it,
        // however far to the side it is.
        return std::abs(z - state["targets"]["wheels"].at(0)[2].get<double>()) < 0.5;
    }

    // Drops the one character in front of the number, so a text like +25 gives 25. A text with no
    // digits after it makes stoi throw.
    static int rewardShown(Playtest& game) { return std::stoi(game.text("RewardPanel/Won/Amount").substr(1)); }

    /// Plays a career level to three stars, until its prize wheel has stopped.
    static void winAndSpin(Playtest& game) {
        ScriptedPlayer player{game, {.error = 0}};
        while (!game.state()["level"]["gameDone"]) {
            player.kickWell();
            // Asked and not demanded, because after the deciding kick the ball does not get ready
            // again and the wait runs out.
            game.ask("until 6 ready");
        }
        game.run("until 12 shown PrizeWheel/Buttons/Collect");
    }

    /// The prize under the pointer, which is the one nearer the top of the screen.
    static int prizeUnderThePointer(Playtest& game) {
        // Below any height on the screen, so the first amount found is always taken. Heights grow
        // upwards, so the larger y is the nearer to the top: with Small at 0.7 and Big at 0.5 the
        // answer is Small's amount.
        double top = -1;
        std::string amount;
        const Json screen = game.run("ui");
        for (const Json& text : screen["texts"]) {
            const std::string path = text["path"];
            // Only the end of the path is compared, since the wheel's disc sits deeper in the tree
            // of the screen.
            if (!path.ends_with("Disc/Small/Amount") && !path.ends_with("Disc/Big/Amount")) continue;
            if (const double y = text["rect"][1]; y > top) {
                top = y;
                amount = text["text"];
            }
        }
        return std::stoi(amount);
    }

    // The caption tells the two outcomes apart: Collect after a winning stop, Close after a losing
    // one.
    static std::string collectCaption(Playtest& game) { return game.text("PrizeWheel/Buttons/Collect/Face/Label"); }

    /// Where to look at it, when the developer asks for pictures.
    static void picture(Playtest& game, const std::string& name) {
        if (const char* folder = std::getenv("TOPCORNER_SHOTS")) game.run("shot {}/{}.png", folder, name);
    }

    ScratchFolder data;
};

TEST_F(Wheels, TheDailyShotPaysOnceADayAndPremiumShotsAfterThat) {
    writeSave(data, careerSave(14));
    {
        TestGame game{data, on("2030-03-10")};
        game.run("until 3 shown DailyShot/Panel/Play");
        enterTheWheel(game);
        EXPECT_TRUE(game.shows("DailyBanner"));
        EXPECT_FALSE(game.shows("TopBar/Settings"));

        const Balances daily = kickAtTheWheel(game);
        // The test does not know which kind of prize was hit, so it adds up all four: the gain
        // must equal the one number shown, whichever kind it is.
        EXPECT_EQ(daily.coins + daily.diamonds + daily.hearts + daily.fireballs, rewardShown(game));
        // January's 31 days, February's 28 and 10 of March make 69. The year is not stored with
        // it.
        EXPECT_EQ(game.state()["prefs"]["DayDailyShot"], kDayOfYear);
        EXPECT_EQ(eventsNamed(data, "RuletinNormal").size(), 1);

        // Today's shot is used: the panel keeps the ball until a premium shot is opened.
        game.run("wait 3");
        EXPECT_FALSE(game.ask("until 3 ready")["ok"]);
        EXPECT_FALSE(game.shows("RewardPanel/Buttons/Use"));
        game.tap("RewardPanel/Buttons/Buy");
        // A purchase that is cancelled must leave no shot behind. The preference may not exist
        // yet, so it is read with 0 as the default.
        game.tap("StoreSheet/Panel/Cancel");
        EXPECT_EQ(game.state()["prefs"].value("PremiumShot", 0), 0);
        EXPECT_TRUE(game.shows("RewardPanel/Buttons/Buy"));

        // The second tap must not buy again: after one kick the count of premium shots is back at
        // 0.
        doubleTap(game, "RewardPanel/Buttons/Buy");
        confirmPurchase(game);
        EXPECT_FALSE(game.shows("RewardPanel"));
        EXPECT_TRUE(game.shows("PremiumBanner"));
        const Balances premium = kickAtTheWheel(game);
        EXPECT_EQ(premium.coins + premium.diamonds + premium.hearts + premium.fireballs, rewardShown(game));
        EXPECT_EQ(game.state()["prefs"]["PremiumShot"], 0);
        EXPECT_EQ(eventsNamed(data, "RuletinPremium").size(), 1);
        // The prepared save has no coins, so the saved amount is just what the two kicks won.
        EXPECT_EQ(readSave(data).coins, static_cast<float>(daily.coins + premium.coins));
        game.kill();
    }
    // A premium shot bought in the shop waits for a day whose free shot is used.
    const Json prefs = Json::parse(data.read("preferences.json"));
    // Keeps only the day of the used shot from the earlier run and adds one premium shot, as if
    // bought while the free one was already gone.
    writePreferences(data, Json{{"GDPR", 1}, {"DayDailyShot", prefs["DayDailyShot"]}, {"PremiumShot", 1}}.dump());
    {
        // The same day, a year later, counts as today; the popup stays shut, and the wheel says so.
        TestGame game{data, on("2031-03-10")};
        game.run("wait 2");
        EXPECT_FALSE(game.shows("DailyShot/Panel"));
        game.tap("Hub/Shortcuts/DailyShot");
        enterTheWheel(game);
        EXPECT_TRUE(game.shows("RewardPanel/Used"));
        doubleTap(game, "RewardPanel/Buttons/Use");
        EXPECT_TRUE(game.shows("PremiumBanner"));
        EXPECT_FALSE(game.shows("RewardPanel"));
        kickAtTheWheel(game);
        // One shot was held and one kick was made, so the double tap has used it up only once and
        // has not gone below 0.
        EXPECT_EQ(game.state()["prefs"]["PremiumShot"], 0);
        EXPECT_FALSE(game.shows("RewardPanel/Buttons/Use"));
        game.tap("DailyWheel/Exit");
        passAdsUntil(game, "scene Home");

        // Midnight passes while the game is in the background: tomorrow's shot is open.
        game.run("background 43200");
        // Back from the wheel, the hub offers it again.
        game.run("wait 1");
        game.tap("Hub/Shortcuts/DailyShot");
        enterTheWheel(game);
        EXPECT_TRUE(game.shows("DailyBanner"));
        EXPECT_FALSE(game.shows("RewardPanel"));
        game.kill();
    }
    // The shot that opened at midnight was never kicked, so a new start on the 11th finds it free
    // and shows the popup without a tap.
    TestGame game{data, on("2031-03-11")};
    game.run("until 3 shown DailyShot/Panel/Play");
}

TEST_F(Wheels, TheDaysFreeShotGoesBeforeAHeldPremiumShot) {
    writeSave(data, careerSave(14));
    writePreferences(data, R"({"GDPR": 1, "PremiumShot": 1})");
    TestGame game{data, on("2030-03-10")};
    game.run("until 3 shown DailyShot/Panel/Play");
    enterTheWheel(game);
    const Balances daily = kickAtTheWheel(game);
    EXPECT_EQ(daily.coins + daily.diamonds + daily.hearts + daily.fireballs, rewardShown(game));
    // The held premium shot is untouched, as the free one was spent first.
    EXPECT_EQ(game.state()["prefs"]["PremiumShot"], 1);
    EXPECT_EQ(eventsNamed(data, "RuletinNormal").size(), 1);

    // A shot is already held, so the panel offers Use here and no purchase has to be confirmed.
    doubleTap(game, "RewardPanel/Buttons/Use");
    const Balances premium = kickAtTheWheel(game);
    EXPECT_EQ(premium.coins + premium.diamonds + premium.hearts + premium.fireballs, rewardShown(game));
    EXPECT_EQ(game.state()["prefs"]["PremiumShot"], 0);
    EXPECT_EQ(eventsNamed(data, "RuletinPremium").size(), 1);
}

TEST_F(Wheels, AThreeStarLevelSpinsForDiamondsThatAVideoDoubles) {
    writeSave(data, careerSave(14));
    int prize = 0;
    {
        // The seed fixes the random draws, so that this wheel stops on a prize. The test of a
        // losing stop uses another seed, and each then checks the caption to be sure of its case.
        TestGame game{data, {"--level", "4", "--seed", "3"}};
        winAndSpin(game);
        ASSERT_EQ(collectCaption(game), "Collect");
        prize = prizeUnderThePointer(game);
        EXPECT_THAT(prize, testing::AnyOf(4, 8));
        EXPECT_EQ(game.text("Disc/Small/Amount"), "4");

        // A video cut short doubles nothing, and leaves the offer open.
        const Balances before = balancesOf(game);
        game.tap("PrizeWheel/Buttons/Again");
        game.run("wait 0.6");
        game.tap("DoubleOffer/Panel/Buy");
        game.run("wait 2");
        game.run("background 60");
        game.tap("Ad/Close");
        game.run("wait 0.2");
        EXPECT_TRUE(game.shows("DoubleOffer/Panel"));
        EXPECT_EQ(game.text("Disc/Small/Amount"), "4");

        doubleTap(game, "DoubleOffer/Panel/Buy");
        watchVideo(game);
        // While the amounts still count up, the collect button pays nothing.
        game.ask("tap PrizeWheel/Buttons/Collect");
        game.run("wait 1.2");
        EXPECT_EQ(game.text("Disc/Small/Amount"), "8");
        EXPECT_EQ(game.text("Disc/Big/Amount"), "16");
        EXPECT_FALSE(game.shows("PrizeWheel/Buttons/Again"));
        // Compares the whole list, so a second event from the double tap would fail it as well as
        // a wrong field.
        EXPECT_EQ(eventsNamed(data, "Roulette_collectX2"),
                  (std::vector<Json>{{{"Completed_levels", 14}, {"Scene", "Level1"}, {"Previous_purchases", 0}}}));

        doubleTap(game, "PrizeWheel/Buttons/Collect");
        game.run("until 4 shown Result/Panel/Collect");
        game.run("wait 1");
        // The prize was read before doubling: a stop on 4 must pay 8 in diamonds, once, and
        // nothing of any other kind.
        EXPECT_EQ(balancesOf(game) - before, Balances{.diamonds = 2 * prize});
        EXPECT_FALSE(game.shows("PrizeWheel"));
        game.tap("Result/Panel/Collect");
        passAdsUntil(game, "scene Home");
        game.kill();
    }
    // The prepared save starts with 50 diamonds.
    EXPECT_EQ(readSave(data).diamonds, static_cast<float>(50 + 2 * prize));
}

TEST_F(Wheels, ALosingStopBuysAnotherSpinWithAVideoAndClosesEmptyHanded) {
    writeSave(data, careerSave(14));
    TestGame game{data, {"--level", "4", "--seed", "2"}};
    winAndSpin(game);
    ASSERT_EQ(collectCaption(game), "Close");
    const Balances before = balancesOf(game);
    game.tap("PrizeWheel/Buttons/Again");
    game.run("wait 0.6");
    doubleTap(game, "RespinOffer/Panel/Buy");
    watchVideo(game);
    EXPECT_FALSE(game.shows("RespinOffer"));
    EXPECT_EQ(eventsNamed(data, "Roulette_spin_again").size(), 1);
    game.run("until 5 shown PrizeWheel/Buttons/Collect");

    // The second spin may win or lose, so the expected payment follows the caption: the amount
    // under the pointer, or 0.
    const bool won = collectCaption(game) == "Collect";
    const int prize = won ? prizeUnderThePointer(game) : 0;
    doubleTap(game, "PrizeWheel/Buttons/Collect");
    game.run("until 4 shown Result/Panel/Collect");
    game.run("wait 1");
    EXPECT_EQ(balancesOf(game) - before, Balances{.diamonds = prize});
}

TEST_F(Wheels, AfterTheDaysShotIsWonTheHomeButtonLosesItsMarkAndTheNextLevelStillFillsTheChest) {
    // Three stars are already in the chest and the level played below adds three more, which makes
    // the 6/6 checked at the end.
    SaveClass save = careerSave(1, 3);
    save.savedAllStars = 3;
    writeSave(data, save);
    TestGame game{data, on("2030-03-10")};
    game.run("until 3 shown DailyShot/Panel/Play");
    EXPECT_TRUE(game.shows("Shortcuts/DailyShot/Badge"));
    enterTheWheel(game);
    kickAtTheWheel(game);
    game.tap("DailyWheel/Exit");
    passAdsUntil(game, "scene Home");
    game.run("wait 2");
    EXPECT_FALSE(game.shows("Shortcuts/DailyShot/Badge")) << "today's shot is taken";
    picture(game, "hub-after-the-daily-shot");

    // A level after the wheel brings the player back to the map, where its three stars open the chest.
    game.tap("Hub/Career");
    game.run("wait 1");
    // The map may open the level's details by itself. Only when they do not appear within a second
    // is the level tapped.
    if (!game.ask("until 1 shown LevelDetails/Panel/Foot/Play")["ok"]) game.tap("Level (2)");
    game.tap("LevelDetails/Panel/Foot/Play");
    passAdsUntil(game, "ready");
    winWithThreeStarsAndComeHome(game);
    EXPECT_FALSE(game.shows("Hub/Career"));
    game.run("until 8 shown Opening/Collect");
    game.run("wait 1.5");
    picture(game, "chest-after-a-level-after-the-daily-shot");
    EXPECT_EQ(game.text("ChestBar/Count"), "6/6");
    EXPECT_FALSE(game.shows("Shortcuts/DailyShot/Badge"));
}

TEST_F(Wheels, TheAfterLevelWheelWaitsForTheResultToBeCounted) {
    writeSave(data, careerSave(14));
    TestGame game{data, {"--level", "4", "--seed", "1"}};
    ScriptedPlayer player{game, {.error = 0}};
    while (!game.state()["level"]["gameDone"]) {
        player.kickWell();
        game.ask("until 6 ready");
    }
    game.run("until 12 shown Result/Panel/Coins/Value");
    // When the counter last moved, until the wheel comes over the window.
    std::string counted;
    double countedAt = 0;
    double now = 0;
    // Looks every 0.05 seconds and notes the time whenever the counter's text has changed. The
    // time is read before each look at the wheel, so it stops just before the wheel appears and
    // the pause is measured slightly short, not long: a last change at 10.0 and a last look at
    // 10.6 give 0.6.
    while (!game.shows("PrizeWheel/Wheel")) {
        now = game.state()["time"];
        if (const std::string shown = game.text("Result/Panel/Coins/Value"); shown != counted) {
            counted = shown;
            countedAt = now;
        }
        picture(game, "result-before-the-wheel");
        game.run("wait 0.05");
    }
    game.run("wait 0.1");
    picture(game, "result-as-the-wheel-comes");
    EXPECT_GE(now - countedAt, 0.5) << "the whole result was there to read";
    game.run("until 12 shown PrizeWheel/Buttons/Collect");
    game.tap("PrizeWheel/Buttons/Collect");
    game.run("until 6 shown Result/Panel/Collect");
    // The text last seen before the wheel came must also be the final one, which shows that the
    // count was over and not merely paused.
    EXPECT_EQ(counted, game.text("Result/Panel/Coins/Value")) << "every chest's coins had landed";
}

TEST_F(Wheels, AMissSaysSoAndAStraightSwipeAtTheWheelReachesIt) {
    writeSave(data, careerSave(14));
    TestGame game{data, on("2030-03-10")};
    game.run("until 3 shown DailyShot/Panel/Play");
    EXPECT_TRUE(game.shows("DailyShot/Panel/Wheel/Prize0/Icon")) << "the popup shows what can be won";
    enterTheWheel(game);
    ScriptedPlayer{game}.kickWide();
    game.run("until 4 shown MissBanner");

    // As a player would: from the ball straight at the middle of the wheel.
    game.run("until 8 ready");
    const Json state = game.state();
    const Json wheel = state["targets"]["wheels"].at(0);
    const Json ball = state["ball"]["position"];
    // Turns a place on the pitch into a point on the screen, so that the swipe can be drawn from
    // the ball to the wheel as a finger would.
    const Json from = game.run("project {} {} {}", ball[0].get<float>(), ball[1].get<float>(), ball[2].get<float>());
    const Json to = game.run("project {} {} {}", wheel[0].get<float>(), wheel[1].get<float>(), wheel[2].get<float>());
    const float x0 = from["point"][0], y0 = from["point"][1], x1 = to["point"][0], y1 = to["point"][1];
    // Three points on one line, the middle one halfway, drawn in 0.25 seconds: a swipe without any
    // bend.
    game.run("swipe 0.25 {} {} {} {} {} {}", x0, y0, (x0 + x1) / 2, (y0 + y1) / 2, x1, y1);
    double height = 0;
    for (int step = 0; step < 100; ++step) {
        const Json position = game.state()["ball"]["position"];
        // The first look at which the ball is less than 0.3 short of the wheel, or past it, gives
        // its height. If it does not get there in 100 looks, about 2 seconds, the height stays 0.
        if (position[2].get<double>() >= wheel[2].get<double>() - 0.3) {
            height = position[1];
            break;
        }
        game.run("wait 0.02");
    }
    EXPECT_NEAR(height, wheel[1].get<double>(), 0.6) << "it meets the wheel near its middle";
}

TEST_F(Wheels, TheDailyWheelIsBigEnoughToReadFromTheSpot) {
    writeSave(data, careerSave(14));
    TestGame game{data, on("2030-03-10")};
    game.run("until 3 shown DailyShot/Panel/Play");
    enterTheWheel(game);
    game.ask("until 8 ready");
    const Json wheel = game.state()["targets"]["wheels"].at(0);
    const double x = wheel[0], y = wheel[1], z = wheel[2];
    const Json centre = game.run("project {} {} {}", x, y, z)["point"];
    // A point one unit to the side of the centre at the same depth, so the gap between the two on
    // the screen is the size of one unit there: a centre at 0.50 and a rim at 0.60 give 0.10,
    // above the 0.07 required.
    const Json rim = game.run("project {} {} {}", x + 1, y, z)["point"];
    // A metre of the wheel is a tenth of the screen's width; it sits under the top bar, and the ball stays in sight.
    EXPECT_GT(rim[0].get<double>() - centre[0].get<double>(), 0.07);
    // Heights grow upwards on the screen, so the wheel's centre has to lie below the top 28
    // percent, and the ball, checked last, above the lowest tenth.
    EXPECT_LT(centre[1].get<double>(), 0.72);
    const Json ball = game.state()["ball"]["position"];
    const double bx = ball[0], by = ball[1], bz = ball[2];
    EXPECT_GT(game.run("project {} {} {}", bx, by, bz)["point"][1].get<double>(), 0.1);
}

} // namespace
} // namespace tc
