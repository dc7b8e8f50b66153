/*
 * Plays the career of the real game with scripted taps and kicks, from the first lesson to cups,
 * challenges and the developer's shortcut. A typical test writes a save into the data folder,
 * starts the game with flags, gets past the ads until a kick is possible, and then plays. Results
 * are read in two places: the running game's state, and the save on disk once the game has been
 * killed or has quit. Because the folder outlives each start, a test can close the game and see
 * what the next run finds.
 */
#include "client/ScriptedPlayer.h"
#include "game/career/LevelTable.h"
#include "support/Balances.h"
#include "support/PassAds.h"
#include "support/PreparedSave.h"
#include "support/TestGame.h"
#include "support/ThreeStars.h"

#include <gmock/gmock.h>

namespace tc {
namespace {

using testing::ElementsAre;

/// Where the ball's centre beats the keeper.
constexpr glm::vec3 kTopRight{2.95F, 1.92F, 0};

// Holds one data folder for the whole test, and one game with its scripted player at a time.
class Career : public testing::Test {
protected:
    // The old game closes before the new one opens on the same folder. The player works on the
    // current game, so it is made anew after it and must not be used between a game.reset() and
    // the next start(). Flags given by a test replace the default ones, so a test that wants to be
    // offline has to say so again.
    void start(const std::vector<std::string>& flags = {"--offline"}) {
        game.reset();
        game.emplace(data, flags);
        player.emplace(*game, PlayerSkill{.error = 0});
    }

    // Asks the game anew on each call, so the result is a snapshot that does not follow later
    // kicks.
    Json level() { return game->state()["level"]; }
    /// Writes the save with exactly these hearts, and no refill under way to change them.
    void writeWithHearts(SaveClass save, float hearts) {
        save.hearts = hearts;
        save.energy.reset();
        writeSave(data, save);
    }
    /// Where to look at it, when the developer asks for pictures.
    void picture(const std::string& name) {
        if (const char* folder = std::getenv("TOPCORNER_SHOTS")) game->run("shot {}/{}.png", folder, name);
    }
    // This is the running game's own record of the player, which can be ahead of the file. What
    // has reached the disk is read with readSave(data).
    Json saved() { return game->state()["player"]; }

    /// Until the level has ended, with the kick that `kick` takes.
    template <class Kick> void playOut(Kick kick) {
        // The wait's result is ignored, because the kick that ends the level need not be followed
        // by another ready.
        while (!level()["gameDone"]) {
            kick();
            game->ask("until 8 ready");
        }
    }

    /// Answers the lessons in the order given.
    std::vector<std::string> playTutorial() {
        std::vector<std::string> lessons;
        std::string lesson;
        // The limit of 20 kicks keeps a lesson that never ends from hanging the test.
        for (int kick = 0; kick < 20 && !level()["gameDone"]; ++kick) {
            // The coach does not speak before every kick. When it stays silent for a second,
            // `lesson` keeps its last text and the kick follows that lesson again.
            if (game->ask("until 1 shown Coach")["ok"]) {
                lesson = game->text("Coach/Panel/Text");
                // A lesson repeated after a poor kick is listed once, so the caller can count the
                // lessons.
                if (lessons.empty() || lessons.back() != lesson) lessons.push_back(lesson);
                game->run("wait 0.6");
                game->tap("Coach/Panel/Ok");
            }
            if (lesson.starts_with("A fireball")) {
                // The fireball has to be armed before the kick that uses it.
                game->tap("Canvas/Fireball");
                player->kickAt(kTopRight);
            } else if (lesson.starts_with("Keep your finger")) {
                player->kickAt({2.2F, 1, 0}, Route::Round);
            } else {
                player->kickAt(kTopRight);
            }
            game->ask("until 8 ready");
        }
        return lessons;
    }

    /// Once it has popped in, as a player would.
    void press(const std::string& button) {
        // Three stars spin the prize wheel before the result window.
        if (button == "Result/Panel/Collect" && game->ask("until 4 shown PrizeWheel/Buttons/Collect")["ok"]) {
            game->run("wait 0.5");
            game->tap("PrizeWheel/Buttons/Collect", 30);
        }
        game->run("until 30 shown {}", button);
        game->run("wait 0.5");
        game->tap(button);
    }

    // Aims at a height of 4.5, more than twice the 1.92 of the top corner, so the ball goes over
    // the goal.
    void miss() { player->kickAt({1, 4.5F, 0}, StrokeShape{}); }

    /// Presses its Play.
    void chooseLevel(int number) {
        // Home may open the level by itself.
        game->run("wait 4");
        declineDailyShot(*game);
        if (game->shows("Hub/Career")) game->tap("Hub/Career");
        // Taps the level on the map only if its details have not opened by themselves within two
        // seconds. Nothing here waits for the level to begin, so a test can also watch the game
        // refuse it.
        if (!game->ask("until 2 shown LevelDetails/Panel/Foot/Play")["ok"])
            game->tap(fmt::format("Level ({})", number));
        game->tap("LevelDetails/Panel/Foot/Play");
    }

    // For a level that is expected to start: returns once the first kick is possible.
    void openLevel(int number) {
        chooseLevel(number);
        passAdsUntil(*game, "ready");
    }

    ScratchFolder data;
    std::optional<TestGame> game;
    std::optional<ScriptedPlayer> player;
};

TEST_F(Career, ANewPlayerLearnsWinsFailsBuysAContinueCollectsAMissionAndKeepsItAll) {
    writePreferences(data, R"({"GDPR": 1})");
    start();
    game->run("until 30 scene Level1");
    game->run("until 3 shown Coach");
    EXPECT_FALSE(game->shows("Tutorial/Skip")) << "the first lesson cannot be skipped";
    const std::vector<std::string> lessons = playTutorial();
    ASSERT_EQ(lessons.size(), 4);
    EXPECT_THAT(lessons[1], testing::HasSubstr("corners"));
    EXPECT_THAT(lessons[2], testing::HasSubstr("wall"));
    EXPECT_THAT(lessons[3], testing::HasSubstr("fireball"));
    press("Result/Panel/Collect");
    passAdsUntil(*game, "scene Home");
    // The outer list holds the stages and the inner one the stars by level number. Element 0 comes
    // before level 1, so one passed level already makes two elements, and level 2 makes three.
    EXPECT_THAT(saved()["passedLevelsStars"], ElementsAre(ElementsAre(3, 3)));
    for (const char* step : {"step01", "step02", "step03", "step04"}) EXPECT_EQ(eventsNamed(data, step).size(), 1);
    EXPECT_THAT(
        eventsNamed(data, "LevelsInfo"),
        ElementsAre(Json{{"LevelDone", 1}, {"Stars", 3}, {"Intentos", 1}, {"SessionNumber", 1}, {"DaysPlaying", 0}}));
    const double afterTutorial = saved()["coins"];
    EXPECT_GT(afterTutorial, 0);

    // Level 2 is won with the corners.
    openLevel(2);
    playOut([this] { player->kickWell(); });
    EXPECT_GE(level()["stars"], 1);
    press("Result/Panel/Collect");
    passAdsUntil(*game, "scene Home");
    ASSERT_EQ(saved()["passedLevelsStars"][0].size(), 3);
    EXPECT_EQ(eventsNamed(data, "LevelsInfo").back()["LevelDone"], 2);
    EXPECT_THAT(screensShown(data), ElementsAre("Home", "Levels", "Home", "Levels", "Home"));

    // Two levels of three stars fill the star chest.
    game->tap("Opening/Collect", 10);

    // Level 3 is missed five times, continued for three kicks more, and missed three times again.
    openLevel(3);
    // Taken once the level is open, so the difference covers just the continue, at its price of 6
    // diamonds, and the heart lost by failing.
    const Balances before = balancesOf(*game);
    int kicks = 0;
    playOut([&] {
        miss();
        ++kicks;
    });
    EXPECT_EQ(kicks, 5) << "a level of five shots";
    game->run("until 3 shown Continue/Panel/Yes");
    EXPECT_EQ(game->text("Continue/Panel/Yes/Face/Price/Value"), "6");
    game->tap("Continue/Panel/Yes");
    // The continue sets the shots left to three, and the level ends again after exactly three more
    // misses.
    EXPECT_EQ(level()["currShoots"], 3);
    kicks = 0;
    playOut([&] {
        miss();
        ++kicks;
    });
    EXPECT_EQ(kicks, 3);
    game->tap("Continue/Panel/No");
    press("Result/Panel/Home");
    passAdsUntil(*game, "scene Home");
    EXPECT_EQ(balancesOf(*game) - before, (Balances{.diamonds = -6, .hearts = -1}));
    EXPECT_EQ(saved()["passedLevelsStars"][0].size(), 3) << "a failed level is not passed";

    // The next try wins it, and with that the tutorial and the levels have scored the first mission's eight goals.
    openLevel(3);
    playOut([this] { player->kickWell(); });
    press("Result/Panel/Collect");
    passAdsUntil(*game, "scene Home");
    // Read after the level's own coins have been paid, so the 100 below are the mission's alone.
    // The wait gives them time to arrive.
    const double coins = saved()["coins"];
    press("Missions/Content/Mission 1/Offer/Collect");
    game->run("wait 3");
    EXPECT_EQ(saved()["currMission"], 2);
    EXPECT_EQ(saved()["coins"], coins + 100);
    EXPECT_THAT(saved()["passedLevelsStars"], ElementsAre(ElementsAre(3, 3, 3, 3)));

    // A copy taken from the running game, because start() closes that game before the new one
    // reads the save.
    const Json kept = saved();
    start();
    game->run("until 30 scene Home");
    const Json restarted = saved();
    for (const char* field : {"passedLevelsStars", "coins", "hearts", "diamonds", "currMission"}) {
        EXPECT_EQ(restarted[field], kept[field]) << field;
    }
    fmt::print("After the restart: stars {}, {} coins, {} hearts, {} diamonds\n", restarted["passedLevelsStars"].dump(),
               restarted["coins"].get<double>(), restarted["hearts"].get<double>(),
               restarted["diamonds"].get<double>());
}

TEST_F(Career, ALessonSkippedAfterTheFirstEndsTheFirstLevelWithThreeStarsAndCoinsToDouble) {
    writePreferences(data, R"({"GDPR": 1})");
    start();
    game->run("until 30 scene Level1");
    game->run("until 3 shown Coach");
    game->run("wait 0.6");
    game->tap("Coach/Panel/Ok");
    player->kickAt(kTopRight);
    // The skip button appears only after the first lesson's kick.
    game->run("until 3 shown Tutorial/Skip");
    game->run("wait 0.6");
    game->tap("Tutorial/Skip");
    game->run("until 12 shown PrizeWheel/Buttons/Collect");
    game->run("wait 0.5");
    game->tap("PrizeWheel/Buttons/Collect", 30);
    game->run("until 30 shown Result/Panel/Double");
    game->run("wait 0.5");
    // Read while the winnings are still on the panel and not yet in the balance. If the panel
    // shows 50, the balance must end up 100 higher: the doubled sum replaces the single one and is
    // not added to it.
    const double before = saved()["coins"];
    const double won = std::stod(game->text("Result/Panel/Coins/Value"));
    ASSERT_GT(won, 0);
    press("Result/Panel/Double");
    watchVideo(*game);
    EXPECT_EQ(eventsNamed(data, "Video_coinsX2"),
              (std::vector<Json>{{{"Completed_levels", 0}, {"Scene", "Level1"}, {"Previous_purchases", 0}}}));
    // Gives the number on the panel time to reach its doubled value.
    game->run("wait 1.5");
    EXPECT_EQ(std::stod(game->text("Result/Panel/Coins/Value")), 2 * won);
    press("Result/Panel/Collect");
    passAdsUntil(*game, "scene Home");
    EXPECT_EQ(saved()["coins"], before + 2 * won);
    // The same sum must be in the running game and in the file, with no restart between.
    EXPECT_EQ(readSave(data).coins, before + 2 * won) << "on disk";
    EXPECT_EQ(eventsNamed(data, "LevelsInfo").back()["Stars"], 3);
    EXPECT_EQ(eventsNamed(data, "skip_tutorial02").size(), 1);
    EXPECT_EQ(eventsNamed(data, "step02").size(), 1);
    // Skipping during the second lesson reports that step, but none of the steps after it.
    EXPECT_TRUE(eventsNamed(data, "step03").empty());
}

/// Where a button or a text is on the screen, in fractions from the bottom left.
struct OnScreen {
    float left = 0, bottom = 0, right = 0, top = 0;
    float middle() const { return (bottom + top) / 2; }
};

// Returns the first button, or else the first text, whose path ends with `path`. Its rectangle
// comes as left, bottom, width and height, so {0.4, 0.7, 0.1, 0.05} gives a right edge of 0.5 and
// a top of 0.75. When nothing matches, the test is marked as failed but goes on with zeros.
OnScreen onScreen(Playtest& game, const std::string& path) {
    // Kept in a variable because the loops refer into it; before C++23 a loop over part of a
    // temporary would outlive its data.
    const Json ui = game.run("ui");
    for (const char* kind : {"buttons", "texts"}) {
        for (const Json& found : ui[kind]) {
            if (!found["path"].get<std::string>().ends_with(path)) continue;
            const std::array<float, 4> r = found["rect"];
            return {r[0], r[1], r[0] + r[2], r[1] + r[3]};
        }
    }
    ADD_FAILURE() << path << " is not on screen";
    return {};
}

TEST_F(Career, BackFromALevelStartedHighOnTheMapTheNextOneIsClearOfTheStarBar) {
    writeSave(data, careerSave(20, 3));
    writePreferences(data, R"({"GDPR": 1})");
    start({"--scene", "Home"});
    game->run("wait 4");
    declineDailyShot(*game);
    game->tap("Hub/Career");
    game->run("wait 1");
    // Up the map, with the level just under the star bar.
    game->run("swipe 1.5 0.5 {} 0.5 0.72", onScreen(*game, "Level (21)").middle());
    game->run("wait 1");
    // Makes sure that the swipe has really left the level high on the screen, for otherwise the
    // test would pass without trying anything.
    ASSERT_GT(onScreen(*game, "Level (21)").top, 0.75F);
    game->tap("Level (21)");
    game->tap("LevelDetails/Panel/Foot/Play");
    passAdsUntil(*game, "ready");
    winWithThreeStarsAndComeHome(*game);
    game->run("wait 3");
    // The next level's details open by themselves after the win and would cover the map.
    game->tap("LevelDetails/Panel/Close");
    game->run("wait 1");
    picture("map-after-level");

    const OnScreen next = onScreen(*game, "Level (22)");
    EXPECT_LT(next.top, onScreen(*game, "ChestBar/Count").bottom) << "the next level is under the star bar";
    EXPECT_GT(next.bottom, onScreen(*game, "Bottom/Tabs/Menu").top);
}

TEST_F(Career, AWorseReplayKeepsTheBestStarsAndAReplayIsNotPlayedOnCredit) {
    // One heart is enough for the first part, since a level passed with a single star costs none,
    // and it is there to be lost in the second.
    writeWithHearts(careerSave(3, 3), 1);
    start({"--offline", "--level", "2"});
    passAdsUntil(*game, "ready");
    // One goal earns one star, and the remaining shots are missed. The level still counts as
    // passed, but with fewer stars than the three already saved.
    player->kickAt(kTopRight);
    playOut([this] { miss(); });
    game->tap("Continue/Panel/No");
    EXPECT_EQ(level()["stars"], 1);
    press("Result/Panel/Collect");
    passAdsUntil(*game, "scene Home");
    EXPECT_EQ(saved()["passedLevelsStars"][0][2], 3);

    // Failing level 3 costs the last heart, and the replay that follows cannot be paid for.
    start({"--offline", "--level", "3"});
    passAdsUntil(*game, "ready");
    playOut([this] { miss(); });
    game->tap("Continue/Panel/No");
    press("Result/Panel/Replay");
    game->run("until 2 shown HeartsOffer/Panel");
    // Leaves time for a replay that started by mistake to show itself, before the scene and the
    // hearts are checked.
    game->run("wait 2");
    EXPECT_EQ(game->state()["scene"], "Level1");
    EXPECT_EQ(saved()["hearts"], 0);
    EXPECT_TRUE(game->shows("Result/Panel/Replay")) << "the replay can be pressed again";
}

TEST_F(Career, ARetryRefusedForWantOfHeartsStillKeepsTheBetterStars) {
    // A penalty level against the clock, which the goals fill star by star.
    writeWithHearts(careerSave(9, 1), 1);
    start({"--offline", "--level", "8"});
    passAdsUntil(*game, "ready");
    // Stops at two stars, one more than the save holds, while the level is still running. Five
    // kicks are the most it tries.
    for (int kick = 0; kick < 5 && level()["stars"] < 2; ++kick) {
        player->kickAt(kTopRight);
        game->run("until 8 ready");
    }
    ASSERT_EQ(level()["stars"], 2);
    game->tap("Settings");
    game->tap("Pause/Panel/Retry");
    game->run("until 2 shown HeartsOffer/Panel");
    // A killed game cannot save on its way out, so the two stars must already be in the file when
    // the retry is refused.
    game->kill();
    EXPECT_EQ(readSave(data).passedLevelsStars[0][8], 2);
}

TEST_F(Career, HeartsBoughtPastTheMostACostLeavesAreNotCutDownByAGiveUp) {
    writeWithHearts(careerSave(3), 20'000);
    start({"--offline", "--level", "2"});
    passAdsUntil(*game, "ready");
    game->tap("Settings");
    game->tap("Pause/Panel/GiveUp");
    passAdsUntil(*game, "scene Home");
    game->kill();
    // The margin of ten leaves room for the cost of giving up, while a cut down to a fixed maximum
    // would end far below it.
    EXPECT_GE(readSave(data).hearts, 19'990);
}

TEST_F(Career, AnArmedFireballThatIsNeverKickedGoesBackToTheStock) {
    SaveClass save = careerSave(3);
    save.superShots = 3;
    writeSave(data, save);
    // Each way out of the level before the kick, the game's end among them.
    for (const std::string way : {"GiveUp", "Retry", "kill", "background"}) {
        SCOPED_TRACE(way);
        start({"--offline", "--level", "2"});
        passAdsUntil(*game, "ready");
        game->tap("Canvas/Fireball");
        // Arming takes the fireball out of the running game's stock at once, from 3 to 2, though
        // it has not been used yet.
        ASSERT_EQ(saved()["superShots"], 2);
        if (way == "kill" || way == "background") {
            // Going to the background can write the save while the fireball is armed. The file
            // must hold 3 even then, since the game is killed before it could give anything back.
            if (way == "background") game->run("background 2");
            game->kill();
        } else {
            game->tap("Settings");
            game->tap("Pause/Panel/" + way);
            // Giving up leads home, while a retry leads to a new start of the level. Either way
            // the stock must be back at 3 and no fireball armed.
            passAdsUntil(*game, way == "GiveUp" ? "scene Home" : "ready");
            EXPECT_EQ(saved()["superShots"], 3);
            EXPECT_FALSE(level()["SuperShoot"]);
            game->kill();
        }
        EXPECT_EQ(readSave(data).superShots, 3);
        EXPECT_EQ(readSave(data).superShotsDone, 0);
    }

    // Kicked, it is spent, whatever follows.
    start({"--offline", "--level", "2"});
    passAdsUntil(*game, "ready");
    game->tap("Canvas/Fireball");
    player->kickAt(kTopRight);
    // Lets the kick get under way before the pause, so that giving up finds the fireball already
    // used.
    game->run("wait 0.3");
    game->tap("Settings");
    game->tap("Pause/Panel/GiveUp");
    passAdsUntil(*game, "scene Home");
    EXPECT_EQ(saved()["superShots"], 2);
}

TEST_F(Career, WhatIsUnsavedReachesTheDiskWhenTheGameGoesToTheBackgroundOrQuits) {
    writeSave(data, careerSave(3));
    for (const bool quits : {false, true}) {
        SCOPED_TRACE(quits ? "quits" : "background");
        // Read again in each pass, because the pass before has added a kick to the file.
        const int before = readSave(data).totalShoots;
        start({"--offline", "--level", "2"});
        passAdsUntil(*game, "ready");
        miss();
        game->run("until 8 ready");
        ASSERT_EQ(saved()["totalShoots"], before + 1);
        if (quits) {
            // A proper quit has to save by itself and end with status 0. In the other pass the
            // save has to happen on going to the background, for the kill after it allows none.
            EXPECT_EQ(game->quit(), 0);
        } else {
            game->run("background 2");
            game->kill();
        }
        EXPECT_EQ(readSave(data).totalShoots, before + 1);
    }
}

TEST_F(Career, ACupIsWonRoundByRoundAndPaysItsCoinsOnce) {
    writeSave(data, careerSave(11));
    start({"--offline", "--level", "12"});
    std::vector<std::string> rounds;
    // Each turn deals with whichever window is open and kicks when there is none. The check for a
    // lost cup comes first, so that a defeat ends the test instead of leaving it to loop.
    while (!game->shows("CupReward/Panel/Collect")) {
        ASSERT_FALSE(game->shows("Lost/Panel")) << "the cup is lost after " << rounds.size() << " rounds";
        if (game->shows("Bracket/Panel/Play")) {
            rounds.push_back(game->text("Bracket/Panel/Ribbon/Face/Title"));
            press("Bracket/Panel/Play");
        } else if (game->shows("RoundWon/Panel/Continue")) {
            press("RoundWon/Panel/Continue");
        } else if (game->shows("FinalWon/Panel/Continue")) {
            press("FinalWon/Panel/Continue");
        } else if (game->ask("until 0.5 ready")["ok"]) {
            player->kickWell();
            // A kick closes no window, so the wait at the end of the loop is passed over.
            continue;
        }
        // Until the window has closed.
        game->run("wait 1");
    }
    // The bracket is shown four times on the way, and two of those times under the title Final.
    EXPECT_THAT(rounds, ElementsAre("Quarter-finals", "Semi-finals", "Final", "Final"));
    game->run("wait 0.6");
    // Five taps in a row. They go through ask() because the later ones may find the button gone,
    // and the balance must still show a single prize of 300.
    for (int press = 0; press < 5; ++press) game->ask("tap CupReward/Panel/Collect");
    passAdsUntil(*game, "scene Home");
    EXPECT_EQ(saved()["coins"], 300);
    EXPECT_EQ(saved()["passedLevelsStars"][0][12], 3);
}

TEST_F(Career, APlayerOutOfHeartsCanTradeTheCheckpointsStarsForThemOrTrain) {
    writeWithHearts(careerSave(14), 0);
    start({"--offline", "--scene", "Home"});
    // Only chooses the level and does not wait for it to start, since an offer is expected in its
    // place.
    chooseLevel(15);
    game->run("until 2 shown LivesReset/Panel/Confirm");
    EXPECT_EQ(game->state()["scene"], "Home") << "the level is not played on credit";
    press("LivesReset/Panel/Confirm");
    game->run("until 5 scene Home");
    game->run("wait 1");
    const Json player = saved();
    EXPECT_EQ(player["hearts"], player["maxHearts"]);
    // Level 13 opens the checkpoint. Elements 0 to 12 keep their stars, while 13 and 14 fall to
    // zero but stay in the list.
    EXPECT_THAT(player["passedLevelsStars"][0],
                testing::ElementsAreArray({3, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 0, 0}));
    // The checkpoint is played again from its first level; the emptied levels after it stay locked, and the next
    // level after the list stays open.
    std::map<std::string, std::string> labels;
    game->run("until 3 shown Hub/Career");
    game->run("wait 0.5");
    const Json screen = game->run("ui");
    for (const Json& button : screen["buttons"]) {
        // Keeps only the last part of the path as the key, so a path that ends in "/Level (13)" is
        // filed under "Level (13)". For a path without a slash, rfind gives npos, which plus one
        // is 0, and the whole path is used.
        const std::string path = button["path"];
        labels[path.substr(path.rfind('/') + 1)] = button["label"];
    }
    EXPECT_EQ(labels["Level (13)"], "13");
    EXPECT_EQ(labels["Level (14)"], "");
    EXPECT_EQ(labels["Level (15)"], "15");
    EXPECT_EQ(labels["Level (16)"], "");
    EXPECT_THAT(labels["Career"], testing::HasSubstr("13"));

    // Training costs nothing. The game closes first, for it saves as it goes.
    game.reset();
    writeWithHearts(careerSave(14), 0);
    start({"--offline", "--scene", "Home"});
    game->run("wait 4");
    declineDailyShot(*game);
    if (game->shows("Hub/Career")) game->tap("Hub/Career");
    press("Training");
    passAdsUntil(*game, "ready");
    // Training runs as level 0, outside the numbered levels, and so it can start with no hearts
    // and leaves them at zero.
    EXPECT_EQ(level()["LevelInt"], 0);
    EXPECT_EQ(saved()["hearts"], 0);
}

TEST_F(Career, TheChallengesOpenAtTheFourthLevelAndADeveloperCanPassEveryLevel) {
    // The save has to be written before this is called, because the game reads it as it starts.
    const auto openMap = [this](const std::vector<std::string>& flags) {
        start(flags);
        game->run("wait 4");
        declineDailyShot(*game);
        if (game->shows("Hub/Career")) game->tap("Hub/Career");
        game->run("wait 1");
    };
    // The two sides of the limit: with 2 levels passed the next is the third and the challenges
    // are locked, with 3 it is the fourth and they open.
    for (const int passed : {2, 3}) {
        // The last run saves as it closes.
        game.reset();
        writeSave(data, careerSave(passed));
        openMap({"--offline", "--scene", "Home"});
        picture(fmt::format("map-after-{}-levels", passed));
        EXPECT_EQ(game->shows("Levels/Challenges/Locker/Lock"), passed < 3) << passed;
        // Uses ask() because the tap is meant to be refused while the lock is there.
        EXPECT_EQ(game->ask("tap Levels/Challenges")["ok"], passed >= 3) << passed;
        EXPECT_FALSE(game->shows("Levels/PassAll")) << "only for developers";
    }

    game.reset();
    writeSave(data, careerSave(2));
    openMap({"--offline", "--scene", "Home", "--settings", data.write("settings.toml", "developer = true")});
    picture("map-for-developers");
    game->tap("Levels/PassAll");
    game->run("wait 1");
    // One more than the levels of a stage, for the element before level 1. Both stages checked
    // below must be full.
    const std::vector<int> allWon(kLevelsPerStage + 1, 3);
    EXPECT_EQ(saved()["passedLevelsStars"][0], Json(allWon));
    EXPECT_EQ(saved()["passedLevelsStars"][1], Json(allWon));
}

TEST_F(Career, AChallengeSaysWhatItWantsInThePlayersLanguage) {
    writeSave(data, careerSave(12));
    for (const auto& [language, wanted] :
         {std::pair{"English", "Score 3 goals in a top corner"}, {"German", "Schieße 3 Tore in einen Winkel"}}) {
        // The language is read from the preferences, so they are written before each start.
        // Doubled braces are how fmt writes a single one.
        writePreferences(data, fmt::format(R"({{"GDPR": 1, "CurrentLanguage": "{}"}})", language));
        start({"--offline", "--scene", "Home + ChallengeMode"});
        game->tap("Challenge 5/Play");
        passAdsUntil(*game, "ready");
        EXPECT_EQ(game->text("Objective 1/Text"), wanted);
    }
}

TEST_F(Career, AWonChallengeFliesItsCoinsIntoTheBalanceOnce) {
    writeSave(data, careerSave(12));
    start({"--offline", "--scene", "Home + ChallengeMode"});
    game->tap("Challenge 1/Play");
    passAdsUntil(*game, "ready");
    // Stays the reference for the whole test, so the first win must bring it to 10 more and the
    // second to 20 more.
    const float coins = saved()["coins"];
    while (!game->shows("Result/Panel/Won/Winnings")) {
        player->kickAt(kTopRight);
        game->ask("until 8 shown Result/Panel/Won/Winnings");
    }
    EXPECT_EQ(game->text("Won/Winnings/Value"), "+10");

    // They wait for the panel, and pay as they land.
    game->run("wait 1.1");
    picture("challenge-coins-lift-off");
    // At 1.1 seconds the win is on show but not yet paid. By 3.6 seconds the coins have landed,
    // and the state and the number on screen must agree.
    EXPECT_EQ(saved()["coins"], coins);
    game->run("wait 0.5");
    picture("challenge-coins-flying");
    game->run("wait 2");
    picture("challenge-coins-landed");
    EXPECT_EQ(saved()["coins"], coins + 10);
    EXPECT_EQ(game->text("Balances/Coins/Value"), std::to_string(static_cast<int>(coins) + 10));
    game->tap("Won/Continue");
    game->ask("until 5 scene Home + ChallengeMode");
    // Continue must not pay again what has already landed.
    EXPECT_EQ(saved()["coins"], coins + 10);

    // Closing the game from the list keeps them.
    game->kill();
    start({"--offline", "--scene", "Home + ChallengeMode"});
    EXPECT_EQ(saved()["coins"], coins + 10);

    // One who leaves at once is paid all the same.
    game->tap("Challenge 1/Play");
    passAdsUntil(*game, "ready");
    // Waits for the button this time and not for the winnings, and presses it before the coins
    // have had time to fly.
    while (!game->shows("Result/Panel/Won/Continue")) {
        player->kickAt(kTopRight);
        game->ask("until 8 shown Result/Panel/Won/Continue");
    }
    game->tap("Won/Continue");
    game->ask("until 5 scene Home + ChallengeMode");
    EXPECT_EQ(saved()["coins"], coins + 20);
}

} // namespace
} // namespace tc
