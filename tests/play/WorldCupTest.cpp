/*
 * Plays the World Cup mode from outside, through taps and kicks, and compares the screen with the
 * records the game keeps. A test first edits the save and the stored preferences in memory;
 * start() writes both to the scratch folder and opens the game. From then on restart() reopens the
 * game on whatever it left on disk, which is how the tests check that a killed game neither loses
 * nor repeats a result, a fee or a prize. Changes to the save or the stored preferences after
 * start() have no effect until start() is called again.
 */
#include "client/ScriptedPlayer.h"
#include "game/home/wardrobe/WardrobeRecords.h"
#include "game/worldcup/CupRecords.h"
#include "support/Balances.h"
#include "support/PassAds.h"
#include "support/PreparedCup.h"
#include "support/PreparedSave.h"
#include "support/TestGame.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace tc {

namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;

// Team numbers as the cup's records use them. Spain, number 5, is expected in row 2 of group B and
// meets Portugal, number 4, on the first matchday.
constexpr int kPortugal = 4;
constexpr int kSpain = 5;

class WorldCup : public testing::Test {
protected:
    // Enough for the entry fee and several replays of 50. Tests about running short lower it
    // before start().
    WorldCup() { save.diamonds = 1000; }

    // The record sits in the preferences as text, not as a nested object, so a test can damage it
    // by cutting off a character.
    void store(const DataMundial& cup) { stored["DataMundial"] = toJson(cup); }

    /// The cup's next match, as it stood when the game was closed.
    void interrupt(const DataMundial& cup, MatchScore score, int kicksLeft) {
        // Both sides get the same number of kicks left, so the player is next to shoot, or with 0
        // the match is over. The cup must still have a rival to offer, or value() throws.
        store(cup);
        stored["DataTemp"] = toJson(
            DatosTemporalesPartido{false, score.first, score.second, kicksLeft, kicksLeft, nextRival(cup).value()});
    }

    // Overwrites whatever an earlier game saved. A test that calls it a second time resets the
    // game first, so that no running game shares the folder while it is rewritten.
    void start() {
        writeSave(data, save);
        writePreferences(data, stored.dump());
        restart();
    }

    // Writes nothing, so the new game sees just what the last one saved. The scripted player is
    // rebuilt along with the game it drives.
    void restart() {
        game.reset();
        game.emplace(data, arguments);
        player.emplace(*game);
    }

    void await(const std::string& condition) { passAdsUntil(*game, condition); }
    /// With TOPCORNER_SHOTS naming a folder, the screen is kept there.
    void picture(const std::string& name) {
        if (const char* folder = std::getenv("TOPCORNER_SHOTS")) game->run("shot {}/cup-{}.png", folder, name);
    }
    void openPanel() { game->tap("Hub/WorldCup"); }
    // A missing key comes back as null, which lets tests check that a record was deleted. The
    // readers of the cup and the match throw on null instead, so they need the record to exist.
    Json preference(const char* key) { return game->state()["prefs"].value(key, Json{}); }
    DataMundial cup() { return readDataMundial(preference("DataMundial").get<std::string>()).value(); }
    DatosTemporalesPartido match() { return readMatchRecord(preference("DataTemp").get<std::string>()).value(); }
    int balance(const char* currency) { return game->state()["player"][currency]; }

    /// False once the match has a result.
    bool awaitKick() {
        // The computer's turns pass while this polls. Sixty tries of 0.5 bound the wait at about
        // 30, after which the throw ends the test instead of letting the callers' loops run
        // forever.
        for (int wait = 0; wait < 60; ++wait) {
            if (game->ask("until 0.5 ready")["ok"]) return true;
            if (game->shows("AfterGameWin") || game->shows("AfterGameLose")) return false;
        }
        throw std::runtime_error{"The match is stuck"};
    }

    void enterMatch() {
        game->tap("Buttons/Play");
        await("scene LevelMundial");
    }

    void goHome(const std::string& window) {
        game->tap(window + "/Panel/Continue");
        await("scene Home");
    }

    // Fits a player who already has Spain. For a team not yet owned the game asks through
    // PopUpSeguroCompra first, and these taps would not match.
    void startCupAsSpain() {
        game->tap("BotonComienzo/Europa");
        game->tap("PopUpTasasMundial/Panel/Pay");
        game->tap("Content/ESP");
        game->tap("PopUpMundialNuevo/Panel/Continue");
    }

    void expectCleanTables() {
        const DataMundial fresh = cup();
        EXPECT_EQ(fresh.phase(), CupPhase::Groups);
        EXPECT_EQ(fresh.jornada, 1);
        EXPECT_THAT(fresh.PlayerGroupResults, Each(""));
        for (int index = 0; index < kGroupCount; ++index) {
            // One sum covers three fields: as long as none of them is negative, it is 0 only if
            // all are.
            for (const TeamInfo& team : fresh.group(index)) EXPECT_EQ(team.puntos + team.played() + team.golesFavor, 0);
        }
        EXPECT_EQ(game->text("B/Row 2/Team"), "2) Spain");
        EXPECT_EQ(game->text("Jornada1/Match 1/Score/Result"), "VS.");
    }

    /// Presses collect far more often than it takes.
    void emptyChest() {
        // Taps are asked, not run, because a press may come while the button takes none. Pressing
        // too often is intended: extra presses must not pay again.
        for (int press = 0; press < 40 && game->shows("PopUpGanador"); ++press) {
            game->ask("tap PopUpGanador/Panel/Collect");
            game->run("wait 0.7");
        }
        await("shown Hub");
    }

    ScratchFolder data;
    SaveClass save = careerSave(3);
    Json stored{{"GDPR", 1}, {"DayDailyShot", 1}};
    std::vector<std::string> arguments{"--offline"};
    // Declared after the folder it runs on and before the player that drives it. Members are
    // destroyed in reverse order, so the player goes first and the folder outlives the game.
    std::optional<TestGame> game;
    std::optional<ScriptedPlayer> player;
};

TEST_F(WorldCup, TheFeeIsPaidOnceTheFirstTeamIsFreeAndTheNextIsBought) {
    // Exactly one entry fee of 50 and one team at 5000, so every further purchase must run short.
    save.diamonds = 50;
    save.coins = 5000;
    start();
    openPanel();
    game->tap("BotonComienzo/Africa");
    game->tap("PopUpTasasMundial/Panel/Pay");
    game->tap("Content/EGY");
    EXPECT_THAT(game->text("PopUpSeguroCompra/Panel/Words"), testing::StartsWith("Egypt"));
    game->tap("PopUpSeguroCompra/Panel/Yes");
    EXPECT_EQ(balance("diamonds"), 0);
    EXPECT_EQ(balance("coins"), 5000);

    restart();
    openPanel();
    // After the restart the map is tapped with no fee window before it, which shows that the
    // payment was saved.
    game->tap("Map/Europa");
    game->tap("Content/ESP");
    game->tap("PopUpSeguroCompra/Panel/Buy");
    game->tap("Content/POR");
    game->tap("PopUpSeguroCompra/Panel/Buy");
    game->run("wait 1");
    // With 5000 coins gone on Spain, Portugal cannot be paid for. The shop then covers the
    // purchase window, so a refused tap on No is the sign that it opened.
    EXPECT_FALSE(game->ask("tap PopUpSeguroCompra/Panel/No")["ok"]) << "the shop should have opened over the window";
    EXPECT_EQ(balance("coins"), 0);
    // Egypt is team 2. The free first choice is recorded as owned just like the bought one.
    EXPECT_THAT(cup().paisesComprados, ElementsAre(2, kSpain));
    EXPECT_THAT(eventsNamed(data, "Team"), ElementsAre(Json{{"WorldCup_Team_FirstChoice", "Team.Egypt"}},
                                                       Json{{"WorldCup_Team_Bought", "Team.Spain"}}));
}

TEST_F(WorldCup, AMatchThatIsKilledAfterAnyTurnGoesOnWhereItStopped) {
    store(newCup(kSpain));
    stored["Pelos"] = toJson(Pelo{.PeloName = "spikes", .Color = Color::hex(0xE8C14A), .UseColor = true});
    start();
    openPanel();
    game->tap("Buttons/Play");
    game->run("until 2 shown Venue");
    EXPECT_EQ(game->text("Venue/City"), "Sochi");
    EXPECT_EQ(game->text("Venue/Date"), "June 15, 2018");

    await("scene LevelMundial");
    // Each pass kills the game between two turns, with the player on even turns and the computer
    // on odd ones. The extra last pass looks at the finished match and leaves before another kick.
    for (int turn = 0; turn <= 2 * kKicksPerMatch; ++turn) {
        SCOPED_TRACE(turn);
        const Json before = preference("DataTemp");
        game->kill();
        restart();
        await("scene LevelMundial");

        const DatosTemporalesPartido now = match();
        // Resuming must not alter the record: a difference here would mean that a kick was lost,
        // repeated or replayed from the start.
        ASSERT_EQ(preference("DataTemp"), before);
        EXPECT_EQ(now.rival, kPortugal);
        // The player shoots first, so the player's used kicks round up and the rival's round down.
        // At turn 3 the player has taken (3 + 1) / 2 = 2 and the rival 3 / 2 = 1.
        EXPECT_EQ(game->text("Marcador/Player/Kicks/Value"), std::to_string(kKicksPerMatch - (turn + 1) / 2));
        EXPECT_EQ(game->text("Marcador/Rival/Kicks/Value"), std::to_string(kKicksPerMatch - turn / 2));
        EXPECT_EQ(game->text("Marcador/Player/Score/Points"), std::to_string(now.puntuacionPlayer));
        EXPECT_EQ(game->text("Marcador/Rival/Score/Points"), std::to_string(now.puntuacionRival));
        if (turn == 2 * kKicksPerMatch) break;
        EXPECT_EQ(game->shows("HeadEnd/spikes"), turn % 2 == 0) << "the cosmetic is the player's alone";

        ASSERT_EQ(game->ask("until 1 ready")["ok"], turn % 2 == 0);
        if (turn % 2 == 0) player->kickWell();
        // The record changes once the turn has been saved. Killing the game before that would
        // replay the same turn and put the count out of step.
        for (int wait = 0; wait < 40 && preference("DataTemp") == before; ++wait) game->run("wait 0.3");
    }

    const DatosTemporalesPartido result = match();
    // A level score counts as not won, so a draw also ends in the AfterGameLose window.
    goHome(result.puntuacionPlayer > result.puntuacionRival ? "AfterGameWin" : "AfterGameLose");
    // The result is written in the order of the fixture, and Portugal comes first in this one, so
    // the rival's points lead.
    EXPECT_EQ(cup().PlayerGroupResults.at(6), fmt::format("{} - {}", result.puntuacionRival, result.puntuacionPlayer));
    EXPECT_EQ(game->text("B/Row 1/Played"), "1");
    EXPECT_TRUE(preference("DataTemp").is_null());
}

TEST_F(WorldCup, AGameClosedOnTheWayHomeComesBackToTheResultAndAppliesItOnce) {
    const DataMundial before = newCup(kSpain);
    // Won, and then given up: each is left, and the game is killed behind the interstitial.
    for (const bool givenUp : {false, true}) {
        SCOPED_TRACE(givenUp ? "given up" : "won");
        game.reset();
        stored = Json{{"GDPR", 1}, {"DayDailyShot", 1}};
        interrupt(before, {300, 100}, givenUp ? 3 : 0);
        start();
        if (givenUp) {
            await("ready");
            game->tap("Settings");
            game->tap("Pause/Panel/GiveUp");
        } else {
            game->tap("AfterGameWin/Panel/Continue");
        }
        // Killed right after the tap, before the way home is finished, so the result has to be
        // taken up again from what is on disk.
        game->kill();

        restart();
        if (givenUp) {
            // Given up, the match is lost at once, as it was before the kill: no result window offers a replay.
            for (int wait = 0; wait < 20 && cup().jornada == 1; ++wait) {
                EXPECT_FALSE(game->shows("AfterGameLose/Panel/Replay"));
                game->run("wait 0.5");
            }
            EXPECT_EQ(game->state()["scene"], "Home");
        } else {
            await("shown AfterGameWin");
            game->run("wait 1");
            picture("won-again");
            EXPECT_EQ(cup().jornada, 1) << "nothing is applied before the result is seen again";
            goHome("AfterGameWin");
        }
        // Giving up discards the score of 300 to 100: the player drops to 0 and the rival gets
        // 300. A win keeps its points, written here with the rival first.
        EXPECT_EQ(cup().PlayerGroupResults.at(6), givenUp ? "300 - 0" : "100 - 300");
        EXPECT_EQ(cup().jornada, 2);
        EXPECT_TRUE(preference("DataTemp").is_null());

        // And no restart plays or applies it again.
        game->kill();
        restart();
        game->run("wait 3");
        EXPECT_EQ(game->state()["scene"], "Home");
        EXPECT_EQ(cup().jornada, 2);
    }
}

TEST_F(WorldCup, ADrawCanBeReplayedAndGivingUpLeadsOutOfTheGroupsAndIntoACleanCup) {
    DataMundial hopeless = newCup(kSpain);
    // The matchday passed is the value before the increment. Heavy defeats on all but the last
    // matchday leave the cup at its final group match with no way through.
    for (Random random; hopeless.jornada < kMatchdays;) playMatchday(hopeless, hopeless.jornada++, {0, 500}, random);
    interrupt(hopeless, {200, 200}, 0);
    start();
    await("shown AfterGameLose");
    EXPECT_EQ(game->text("AfterGameLose/Panel/Ribbon/Face/Title"), "Draw");
    game->tap("AfterGameLose/Panel/Replay");
    // A second press right after the first, which may be refused. The balance of 950 below shows
    // that one replay was charged, not two.
    game->ask("tap AfterGameLose/Panel/Replay");
    await("ready");
    EXPECT_EQ(balance("diamonds"), 950);
    EXPECT_EQ(toJson(match()), toJson(DatosTemporalesPartido{false, 0, 0, 5, 5, nextRival(hopeless).value()}));

    game->tap("Settings");
    game->tap("Pause/Panel/GiveUp");
    await("shown PopUpEliminado");
    // In this fixture the player's team is written first, so the forfeit reads 0 - 300.
    EXPECT_EQ(cup().PlayerGroupResults.at(11), "0 - 300");
    EXPECT_THAT(eventsNamed(data, "WorldCup_Match_Retry"),
                ElementsAre(Json{{"Round_Lose", "Liguilla"}, {"Diamonds_Spent", 50}}));
    EXPECT_THAT(eventsNamed(data, "WorldCup"), ElementsAre(Json{{"Round_eliminted", "Liguilla"}}));

    game->tap("PopUpEliminado/Panel/Continue");
    openPanel();
    startCupAsSpain();
    // The 950 left after the replay, less the entry fee of 50.
    EXPECT_EQ(balance("diamonds"), 900);
    expectCleanTables();
}

TEST_F(WorldCup, ALevelKnockoutMatchGoesToSuddenDeathAndItsLoserIsOut) {
    const DataMundial before = cupAt(CupPhase::QuarterFinals, kSpain);
    // Level with no kicks left. In the groups this would be a draw, but a knockout match needs a
    // winner.
    interrupt(before, {150, 150}, 0);
    stored["Pelos"] = toJson(Pelo{.PeloName = "spikes", .Color = Color::hex(0xE8C14A), .UseColor = true});
    start();
    await("shown SuddenDeath");
    // Killing the game here checks that sudden death itself can be resumed.
    game->kill();
    restart();
    await("shown SuddenDeath");
    // The player misses in every round, so the match goes on until the computer scores in one.
    while (awaitKick()) {
        // Sudden death gives one kick at a time, and a new round puts the count back to 1.
        EXPECT_EQ(match().tirosPlayer, 1);
        EXPECT_TRUE(game->shows("Fireball"));
        EXPECT_TRUE(game->shows("HeadEnd/spikes"));
        player->kickWide();
        game->run("until 5 shown OpponentTurn");
        EXPECT_FALSE(game->shows("HeadEnd/spikes")) << "the computer's kicker wears none of the player's cosmetics";
    }
    EXPECT_EQ(game->text("Replay/Face/Price"), "100");
    goHome("AfterGameLose");
    EXPECT_EQ(readSave(data).totalGoals, 0) << "the computer's goal is not the player's";
    await("shown PopUpEliminado");
    EXPECT_FALSE(cup().mundialEmpezado);
    // Two neighbouring quarter-final entries lead to one semi-final place: entries 2 and 3 both
    // give 1. The rival must stand there in the player's stead.
    EXPECT_EQ(cup().semisTeams.at(playersEntry(before) / 2), nextRival(before));
    EXPECT_THAT(eventsNamed(data, "WorldCup"), ElementsAre(Json{{"Round_eliminted", "Cuartos"}}));
}

TEST_F(WorldCup, TheWinnersChestPaysOneWholeBundleHoweverOftenItIsPressed) {
    save.coins = save.superShots = 0;
    interrupt(cupAt(CupPhase::Final, kSpain), {300, 100}, 0);
    start();
    goHome("AfterGameWin");
    emptyChest();

    const SaveClass paid = readSave(data);
    // Rows are coins, hearts and fireballs. Coins and fireballs start at 0 and hearts are taken as
    // a difference, so a bundle paid twice, such as 3000 coins and 10 hearts, matches no row.
    const std::vector<std::array<float, 3>> bundles{{1500, 5, 0}, {0, 10, 0}, {0, 0, 5}, {5000, 0, 0}, {1500, 3, 2}};
    EXPECT_THAT(bundles, testing::Contains(std::array{paid.coins, paid.hearts - save.hearts, paid.superShots}));
}

TEST_F(WorldCup, ADamagedCupLeadsToThePickerWithThePlayersTeam) {
    interrupt(newCup(kSpain), {25, 0}, 3);
    // Cutting the last character makes the stored cup unreadable, while the match record beside it
    // stays whole.
    stored["DataMundial"].get_ref<std::string&>().pop_back();
    start();
    openPanel();
    startCupAsSpain();
    expectCleanTables();
    EXPECT_THAT(game->log(), HasSubstr("damaged"));
}

TEST_F(WorldCup, ADamagedMatchLosesOnlyItsResumeAndTheCupGoesOn) {
    DataMundial going = newCup(kSpain);
    // Plays the first matchday alone, won 300 to 0, so the cup holds a result that would be missed
    // if it were reset.
    for (Random random; going.jornada < 2;) playMatchday(going, going.jornada++, {300, 0}, random);
    interrupt(going, {25, 0}, 3);
    stored["DataTemp"].get_ref<std::string&>().pop_back();
    start();
    game->run("wait 3");
    EXPECT_EQ(game->state()["scene"], "Home");
    EXPECT_THAT(game->log(), HasSubstr("damaged"));
    EXPECT_TRUE(preference("DataTemp").is_null());
    // The cup must come through unchanged, with the earlier win and the matchday as they were.
    EXPECT_EQ(toJson(cup()), toJson(going));

    // The match is played from its start, in the same cup.
    openPanel();
    enterMatch();
    EXPECT_EQ(game->text("Marcador/Player/Score/Points"), "0");
    EXPECT_EQ(game->text("Marcador/Player/Kicks/Value"), std::to_string(kKicksPerMatch));
    EXPECT_EQ(match().rival, nextRival(going));
}

TEST_F(WorldCup, AGameClosedAtTheChestKeepsWhatItPaidAndNeverOffersTheFinalAgain) {
    save.coins = save.superShots = 0;
    // A seed that draws a bundle of two currencies.
    arguments.emplace_back("--seed");
    arguments.emplace_back("2");
    interrupt(cupAt(CupPhase::Final, kSpain), {300, 100}, 0);
    start();
    goHome("AfterGameWin");
    await("shown PopUpGanador");
    // Everything paid later is measured from here, across all the restarts, so a currency credited
    // twice shows up in the final difference.
    const Balances unpaid = balancesOf(*game);

    // Closed before the chest is opened, the game comes back to the chest.
    game->kill();
    restart();
    openPanel();
    await("shown PopUpGanador");
    game->run("wait 1");
    picture("chest-again");
    EXPECT_EQ(balancesOf(*game), unpaid);
    EXPECT_EQ(cup().phase(), CupPhase::Final);
    // Asked because the tap may be refused. What matters is that the scene does not change to a
    // match.
    game->ask("tap Buttons/Play");
    game->run("wait 1");
    EXPECT_EQ(game->state()["scene"], "Home") << "the won final is not played again";

    // Closed between two currencies, the game keeps the first, shows the same bundle and pays the second once.
    const Json chest = Json::parse(preference("MundialCofre").get<std::string>());
    game->tap("PopUpGanador/Panel/Collect");
    // Stops at the first change in the balances, which is after one currency of the bundle and
    // before the next.
    for (int wait = 0; wait < 20 && balancesOf(*game) == unpaid; ++wait) game->run("wait 0.5");
    const Balances paid = balancesOf(*game);
    ASSERT_NE(paid, unpaid);
    game->kill();
    restart();
    await("scene Home");
    EXPECT_EQ(balancesOf(*game), paid);
    openPanel();
    await("shown PopUpGanador");
    // The draw is saved with the chest, so reopening it must not draw another bundle.
    EXPECT_EQ(Json::parse(preference("MundialCofre").get<std::string>())["bundle"], chest["bundle"]);
    emptyChest();
    // The same five bundles in the same order, but with hearts second, fireballs third and coins
    // last. The index stored in the chest picks the row.
    const std::array<Balances, 5> bundles{
        {{0, 5, 0, 1500}, {0, 10, 0, 0}, {0, 0, 5, 0}, {0, 0, 0, 5000}, {0, 3, 2, 1500}}};
    EXPECT_EQ(balancesOf(*game) - unpaid, bundles.at(chest["bundle"].get<int>()));
    EXPECT_TRUE(preference("MundialCofre").is_null());

    // And the cup is over.
    game->kill();
    restart();
    openPanel();
    game->run("until 3 shown BotonComienzo");
    EXPECT_FALSE(game->shows("PopUpGanador"));
    EXPECT_FALSE(cup().mundialEmpezado);
    EXPECT_EQ(balancesOf(*game) - unpaid, bundles.at(chest["bundle"].get<int>()));
}

TEST_F(WorldCup, AChestKilledWhileItCreditsACurrencyPaysItExactlyOnce) {
    DataMundial won = cupAt(CupPhase::Final, kSpain);
    won.finish = true;
    store(won);
    save.coins = save.superShots = 0;
    // {1500 coins, 3 hearts, 2 fireballs}, whose coins and hearts are paid, killed while its fireballs were credited:
    // before the save had them, and after.
    stored["MundialCofre"] = Json{{"bundle", 4}, {"next", 2}, {"before", 0}}.dump();
    // The chest stays the same while the save differs. Currencies count from 0, so next 2 is the
    // fireballs, and before is how many there were when crediting began.
    for (const int fireballs : {0, 2}) {
        SCOPED_TRACE(fireballs);
        game.reset();
        save.superShots = fireballs;
        start();
        await("scene Home");
        const Balances kept = balancesOf(*game);
        openPanel();
        emptyChest();
        // With 0 fireballs in the save the 2 are still owed; with 2 the credit had already arrived
        // and nothing more may be added.
        EXPECT_EQ(balancesOf(*game) - kept, (Balances{.fireballs = 2 - fireballs}));
        EXPECT_FALSE(cup().mundialEmpezado);
        EXPECT_TRUE(preference("MundialCofre").is_null());
    }
}

TEST_F(WorldCup, OneDiamondShortBuysNeitherAnEntryNorAReplay) {
    // A replay and an entry cost 50 each.
    save.diamonds = 49;
    interrupt(newCup(kSpain), {0, 25}, 0);
    start();
    game->tap("AfterGameLose/Panel/Replay");
    game->run("wait 1");
    EXPECT_FALSE(game->ask("tap AfterGameLose/Panel/Replay")["ok"]) << "the shop should be over it";
    // The lost match is still on record with its 25 points, so the refused replay did not start a
    // new one.
    EXPECT_EQ(match().puntuacionRival, 25);

    game.reset();
    // Drops the cup and the match but leaves the save alone, so the entry fee is tried with the
    // same 49 diamonds.
    data.write("preferences.json", R"({"GDPR": 1, "DayDailyShot": 1})");
    restart();
    openPanel();
    game->tap("BotonComienzo/Asia");
    game->tap("PopUpTasasMundial/Panel/Pay");
    EXPECT_NE(preference("MundialPagado"), 1);
    EXPECT_EQ(balance("diamonds"), 49);
}

TEST_F(WorldCup, TheDeveloperKeysActOnlyWithTheDeveloperSetting) {
    store(newCup(kSpain));
    start();
    // The run without the setting comes first and must leave the cup and the coins alone, as the
    // second run uses the same folder. There the two keys together delete the cup and add 1000
    // coins.
    for (const bool developer : {false, true}) {
        data.write("settings.toml", fmt::format("developer = {}", developer));
        game.emplace(data, std::vector<std::string>{"--scene", "Home", "--settings", data.path() + "/settings.toml"});
        game->run("key d");
        game->run("key 9");
        EXPECT_EQ(preference("DataMundial").is_null(), developer);
        EXPECT_EQ(balance("coins"), developer ? 1000 : 0);
    }
}

TEST_F(WorldCup, AGoodPlayerGoesFromThePickerToTheTrophyAndStartsAgain) {
    save.diamonds = 20000;
    DataMundial owner;
    // Spain is owned from the start, so the picker goes straight to the new cup without a
    // purchase.
    owner.paisesComprados = {kSpain};
    store(owner);
    start();
    openPanel();
    startCupAsSpain();

    constexpr int kMatchesToTheTrophy = 7;
    for (int played = 0; played < kMatchesToTheTrophy; ++played) {
        // After the last group match the player has to dismiss the news of qualifying and press
        // Play before the knockout match can be entered.
        if (played == kMatchdays) {
            game->tap("PopUpClasificado/Panel/Continue");
            game->tap("Buttons/Play");
        }
        enterMatch();
        // A lost or drawn match is bought again until it is won, which the 20000 diamonds are
        // there to cover.
        while (true) {
            while (awaitKick()) player->kickWell();
            if (game->shows("AfterGameWin")) break;
            game->tap("AfterGameLose/Panel/Replay");
            await("ready");
        }
        picture(fmt::format("won-{}", played));
        goHome("AfterGameWin");
        game->run("wait 1");
        picture(fmt::format("home-{}", played));
    }
    await("shown PopUpGanador");
    game->run("wait 1");
    picture("trophy");
    EXPECT_THAT(eventsNamed(data, "WorldCup"), ElementsAre(Json{{"Round_eliminted", "Winner"}}));
    EXPECT_THAT(eventsNamed(data, "Team"), ElementsAre(Json{{"WorldCup_Team_Played", "Team.Spain"}}));
    emptyChest();
    openPanel();
    startCupAsSpain();
    expectCleanTables();
}

using LongWorldCup = WorldCup;

// The alias gives this test a suite name of its own with the same fixture, so it can be filtered
// apart from the quicker ones.
TEST_F(LongWorldCup, TheComputerScoresMoreTheStrongerItIsAndDoesNotAlwaysScore) {
    constexpr int kMatches = 40;
    constexpr int kCroatia = 14;
    save.diamonds = 20000;
    std::vector<int> totals;
    // The player's team is always of strength 2. Its rivals are Nigeria, Russia and Argentina: strengths 1, 2 and 3.
    for (const auto& [team, matchday] : {std::pair{kCroatia, 1}, {3, 3}, {kCroatia, 2}}) {
        DataMundial cup = newCup(team);
        // Set directly, without playing the earlier matchdays, because the matchday decides which
        // rival comes next.
        cup.jornada = matchday;
        interrupt(cup, {0, 0}, kKicksPerMatch);
        game.reset();
        start();

        int points = 0;
        std::ptrdiff_t goals = 0;
        for (int played = 0; played < kMatches; ++played) {
            await("ready");
            while (awaitKick()) player->kickWide();
            // The player always kicks wide and so cannot win. Every match ends in the
            // AfterGameLose window, and its replay starts the next one against the same rival.
            points += match().puntuacionRival;
            goals += std::ranges::count(game->state()["verdicts"], true,
                                        [](const Json& verdict) { return verdict["isGoal"].get<bool>(); });
            game->tap("AfterGameLose/Panel/Replay");
        }
        fmt::print("Strength {}: {} points a match, {} goals of {}\n", totals.size() + 1, points / kMatches, goals,
                   kMatches * kKicksPerMatch);
        EXPECT_GT(goals, kMatches);
        // With five kicks a match there are 200 in all, so the goals must lie above 40 and below
        // 190.
        EXPECT_LT(goals, kMatches * kKicksPerMatch * 19 / 20);
        totals.push_back(points);
    }
    // Totals were added from the weakest rival to the strongest. Equal neighbours pass too, since
    // sorted means not falling.
    EXPECT_TRUE(std::ranges::is_sorted(totals));
}

} // namespace

} // namespace tc
