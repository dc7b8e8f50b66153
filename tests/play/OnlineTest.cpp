#include "client/LossyRelay.h"
#include "client/ScriptedPlayer.h"
#include "client/ServerProcess.h"
#include "game/home/wardrobe/WardrobeRecords.h"
#include "game/worldcup/CupRecords.h"
#include "support/Balances.h"
#include "support/PassAds.h"
#include "support/PreparedSave.h"
#include "support/TestGame.h"

#include <gmock/gmock.h>

#include <fstream>
#include <thread>

namespace tc {

namespace {

constexpr int kSpain = 5;

/// A player alone, with no server set, against the computer rival.
class OnlineAlone : public testing::Test {
protected:
    void start() {
        DataMundial cup;
        cup.keyPlayerOnline = kSpain;
        stored["DataMundial"] = toJson(cup);
        writeSave(data, save);
        writePreferences(data, stored.dump());
        game.emplace(data);
        passAdsUntil(*game, "scene Home");
    }

    void await(const std::string& condition, double patience = 30) { passAdsUntil(*game, condition, patience); }
    int coins() { return game->state()["player"]["coins"]; }

    void openPanelAsSpain() {
        game->tap("Hub/Online");
        await("shown Cup1");
    }

    /// Until the search has found the computer rival and the match's opening is over.
    void shot(const std::string& name) {
        if (const char* folder = std::getenv("ONLINE_SHOTS")) game->run("shot {}/{}.png", folder, name);
    }

    void findRival(const char* cup) {
        shot("cups");
        game->tap(std::string{cup} + "/Play");
        game->run("wait 3");
        shot("search");
        game->run("wait 9");
        shot("found");
        await("scene LevelMundialOnline", 30);
        shot("waiting");
        game->run("wait 1.5");
        shot("opening");
        await("scene LevelMundialOnline", 30);
        game->run("until 10 ready");
    }

    /// Kicks until the match has a result.
    void playOut() {
        ScriptedPlayer player{*game};
        for (int kick = 0; kick < 60; ++kick) {
            if (!game->shows("Marcador/Clock")) break;
            if (game->ask("until 3 ready")["ok"]) player.kickWell();
            if (!game->shows("Marcador/Clock")) break;
            if (kick == 6) shot("playing");
            if (kick == 8 && game->ask("until 4 shown ComentarioLocal")["ok"]) {
                game->run("wait 0.25");
                shot("comment");
            }
        }
        game->run("wait 0.8");
        shot("ending");
        game->run("until 5 shown Result");
    }

    ScratchFolder data;
    SaveClass save = careerSave(3);
    Json stored{{"GDPR", 1},
                {"DayDailyShot", 1},
                {"Pelos", toJson(Pelo{.PeloName = "spikes", .Color = Color::hex(0xE8C14A), .UseColor = true})}};
    std::optional<TestGame> game;
};

TEST_F(OnlineAlone, TheComputerTakesTheSeatAndTheWholeMatchPaysTheCupOnce) {
    save.coins = 3000;
    start();
    openPanelAsSpain();
    findRival("Cup1");
    EXPECT_EQ(coins(), 2500) << "the fee";
    EXPECT_EQ(game->text("Marcador/Player/Name"), "Spain");
    EXPECT_NE(game->text("Marcador/Rival/Name"), "Spain");
    EXPECT_GE(std::stoi(game->text("Marcador/Clock/Time")), 58);

    playOut();
    shot("result");
    const bool won = game->shows("AfterGameWin");
    const std::string panel = won ? "AfterGameWin" : "AfterGameLose";
    const int mine = std::stoi(game->text(panel + "/Panel/Result/Player/Score/Points"));
    const int theirs = std::stoi(game->text(panel + "/Panel/Result/Rival/Score/Points"));
    EXPECT_EQ(won, mine > theirs);
    EXPECT_EQ(mine, std::stoi(game->text("Marcador/Player/Score/Points")));
    EXPECT_EQ(coins(), won ? 3500 : 2500);
    const std::vector<std::string> ends = eventsStarting(data, won ? "Win_" : "Lose_");
    ASSERT_EQ(ends.size(), 1);
    EXPECT_THAT(ends[0], testing::MatchesRegex("(Win|Lose)_Against_Bot(Easy|Hard)?"));
    EXPECT_EQ(screensShown(data).back(), "MundialOnline");

    // The computer leaves, and nothing that follows pays again.
    game->run("until 12 shown {}/Panel/Notes/RivalLeft", panel);
    game->run("wait 5");
    EXPECT_EQ(coins(), won ? 3500 : 2500);
    game->tap(panel + "/Panel/Back");
    await("scene Home");
}

TEST_F(OnlineAlone, APlayerWithoutAnOnlineTeamPlaysForOneOfTheirOwn) {
    DataMundial cup;
    cup.paisesComprados = {kSpain};
    stored["DataMundial"] = toJson(cup);
    writeSave(data, save);
    writePreferences(data, stored.dump());
    const auto chooseSpain = [this] {
        game->tap("Hub/Online");
        game->run("wait 2");
        game->tap("Map/Europa");
        game->tap("Content/ESP");
        game->tap("PopUpAlertaPaisOnline/Panel/Yes");
    };

    // A team is fixed for the season only where the season's board can hear of it.
    game.emplace(data, std::vector<std::string>{"--server", "http://127.0.0.1:9", "--scene", "Home"});
    game->run("until 11 shown FacebookCanvas/Screen/TimeOut");
    game->tap("TimeOut/Panel/Play");
    await("shown Hub");
    declineDailyShot(*game);
    chooseSpain();
    await("shown PopUpErrorConexion/Panel/Ok");
    EXPECT_EQ(Json::parse(game->state()["prefs"]["DataMundial"].get<std::string>())["keyPlayerOnline"], -1);
    game->quit();

    game.emplace(data);
    passAdsUntil(*game, "scene Home");
    chooseSpain();
    await("shown Cup1");
    EXPECT_EQ(Json::parse(game->state()["prefs"]["DataMundial"].get<std::string>())["keyPlayerOnline"], kSpain);
    EXPECT_THAT(eventsNamed(data, "Team"), testing::ElementsAre(Json{{"WorldCup_Online_Team_Played", "Team.Spain"}}));
}

TEST_F(OnlineAlone, TheGiftExplainsItselfUntilItsPointsAreReachedAndIsGoneOnceAllThreeAreClaimed) {
    start();
    game->tap("Hub/Online");
    await("shown Season/Gift");
    EXPECT_EQ(game->text("Season/Bar/Points"), "0 / 100");
    game->run("wait 1");
    shot("season");
    game->tap("Season/Gift");
    await("shown PopUpRegalitosInfo/Panel/Words");
    EXPECT_THAT(game->text("PopUpRegalitosInfo/Panel/Words"), testing::HasSubstr("1000 Points:"));
    game->run("wait 1");
    shot("gifts");
    const Json before = game->state()["player"];
    game->tap("PopUpRegalitosInfo/Panel/Ok");

    // The season's three gifts are claimed.
    Json prefs = game->state()["prefs"];
    prefs["PremiosTemporada"] = 3;
    game->quit();
    writePreferences(data, prefs.dump());
    game.emplace(data);
    await("scene Home");
    game->tap("Hub/Online");
    await("shown Cup1");
    game->run("wait 1");
    EXPECT_FALSE(game->shows("Season/Gift"));
    EXPECT_EQ(game->state()["player"]["coins"], before["coins"]);
}

/// One of two players who meet through the real server.
struct Seat {
    /// `roomsPort` leads the room service's packets another way than the server's own port.
    /// Each wears a cosmetic of his own: the host a hair style, the guest a season's cap and a premium kit.
    Seat(const ServerProcess& server, int team, int roomsPort = 0) {
        SaveClass save = careerSave(3);
        save.coins = 3000;
        writeSave(data, save);
        DataMundial cup;
        cup.keyPlayerOnline = team;
        const bool spain = team == kSpain;
        const Pelo cosmetic{.PeloName = spain ? "afro" : "capitan", .Color = Color::hex(0xC8452B), .UseColor = spain};
        const Adquisitions kits{.idsUnlocked = {0, 3}, .idSelected = spain ? 0 : 3};
        writePreferences(data, Json{{"GDPR", 1},
                                    {"DayDailyShot", 1},
                                    {"DataMundial", toJson(cup)},
                                    {"Pelos", toJson(cosmetic)},
                                    {"Premium", toJson(kits)}}
                                   .dump());
        std::vector<std::string> flags{"--server", server.url()};
        if (roomsPort != 0) {
            const std::string settings = data.file("settings.toml");
            std::ofstream{settings} << fmt::format("[server]\nrooms_port = {}\n", roomsPort);
            flags.insert(flags.end(), {"--settings", settings});
        }
        game.emplace(data, flags);
        passAdsUntil(*game, "scene Home");
        game->tap("Hub/Online");
        passAdsUntil(*game, "shown Cup1");
        player.emplace(*game);
    }

    bool inMatch() { return game->state()["scene"] == "LevelMundialOnline"; }
    int coins() { return game->state()["player"]["coins"]; }
    int clock() { return std::stoi(game->text("Marcador/Clock/Time")); }
    std::string panel() { return game->shows("AfterGameWin") ? "AfterGameWin" : "AfterGameLose"; }
    int points(const char* side) { return std::stoi(game->text(panel() + "/Panel/Result/" + side + "/Score/Points")); }

    /// A kick when one is due, late in the match only while the score is level, and otherwise a moment of play.
    void play() {
        if (!game->shows("Marcador/Clock")) {
            game->run("wait 0.3");
            return;
        }
        const bool level = game->text("Marcador/Player/Score/Points") == game->text("Marcador/Rival/Score/Points");
        if ((clock() > 6 || level) && game->ask("until 0.3 ready")["ok"]) return player->kickWell();
        game->run("wait 0.3");
    }

    ScratchFolder data;
    std::optional<TestGame> game;
    std::optional<ScriptedPlayer> player;
};

constexpr int kPortugal = 4;

class OnlineTogether : public testing::Test {
protected:
    /// Until both are in the match, with the fee paid.
    void meet(int guestTeam = kPortugal, int hostsRooms = 0, int guestsRooms = 0) {
        host.emplace(server, kSpain, hostsRooms);
        guest.emplace(server, guestTeam, guestsRooms);
        host->game->tap("Cup1/Play");
        host->game->run("wait 1");
        guest->game->tap("Cup1/Play");
        for (int step = 0; step < 40 && !(host->inMatch() && guest->inMatch()); ++step) {
            for (Seat* seat : {&*host, &*guest}) {
                if (seat->game->shows("Ad/Close")) seat->game->run("tap Ad/Close");
                seat->game->ask("until 0.5 scene LevelMundialOnline");
            }
        }
    }

    /// Both play on for this many seconds at most, each as in `Seat::play`.
    void playFor(int steps) {
        bool seenEnding = false;
        for (int step = 0; step < steps && !(host->game->shows("Result") && guest->game->shows("Result")); ++step) {
            host->play();
            guest->play();
            const char* folder = std::getenv("ONLINE_SHOTS");
            if (folder && !seenEnding && host->game->shows("RivalAfterGame")) {
                seenEnding = true;
                host->game->run("wait 0.6");
                host->game->run("shot {}/ending-together.png", folder);
            }
        }
    }

    /// Until the condition holds on that seat. What crosses the wire takes the time it takes, which the game's clock
    /// cannot hurry, and a peer that has gone is noticed only after some seconds of silence: so the seat plays a
    /// quarter of a second at a time, with a pause between.
    static bool awaitWire(Seat& seat, const std::string& condition) {
        for (int step = 0; step < 40; ++step) {
            if (seat.game->ask("until 0.25 " + condition)["ok"]) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds{250});
        }
        return false;
    }

    /// The same, for a condition that both must reach while they speak to each other.
    bool bothAwaitWire(const std::string& condition) {
        for (int step = 0; step < 40; ++step) {
            const bool hosts = host->game->ask("until 0.25 " + condition)["ok"];
            if (guest->game->ask("until 0.25 " + condition)["ok"] && hosts) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds{250});
        }
        return false;
    }

    ServerProcess server;
    std::optional<Seat> host;
    std::optional<Seat> guest;
};

TEST_F(OnlineTogether, TwoGamesMeetThroughTheServerPlayAndAgreeOnTheScore) {
    meet();
    Seat& host = *this->host;
    Seat& guest = *this->guest;
    ASSERT_TRUE(host.inMatch() && guest.inMatch()) << host.game->log() << guest.game->log();
    EXPECT_EQ(host.game->text("Marcador/Rival/Name"), "Portugal");
    EXPECT_EQ(guest.game->text("Marcador/Rival/Name"), "Spain");
    EXPECT_EQ(host.coins(), 2500);
    EXPECT_EQ(guest.coins(), 2500);
    // Both deal with the same five spots. Where on the spot the ball comes to rest is the physics' own affair, and
    // its height may differ in the last digits between two games, so only the spot on the grass is compared.
    const Json hostBall = host.game->state()["ball"]["position"];
    const Json guestBall = guest.game->state()["ball"]["position"];
    for (const int axis : {0, 2}) EXPECT_NEAR(hostBall[axis], guestBall[axis], 1e-3) << "axis " << axis;

    playFor(600);
    ASSERT_TRUE(host.game->shows("Result") && guest.game->shows("Result")) << host.game->log() << guest.game->log();
    EXPECT_EQ(host.points("Player"), guest.points("Rival"));
    // Each wears his own head cosmetic, and sees the other's on the rival's figure.
    EXPECT_TRUE(host.game->shows("afro"));
    EXPECT_TRUE(host.game->shows("capitan")) << host.game->log();
    EXPECT_TRUE(guest.game->shows("afro")) << guest.game->log();
    EXPECT_EQ(host.points("Rival"), guest.points("Player"));
    EXPECT_NE(host.panel(), guest.panel());
    for (Seat* seat : {&host, &guest}) {
        const bool won = seat->panel() == "AfterGameWin";
        EXPECT_THAT(eventsStarting(seat->data, won ? "Win_" : "Lose_"),
                    testing::ElementsAre(won ? "Win_Against_Player" : "Lose_Against_Player"));
    }
    host.game->run("wait 2");
    guest.game->run("wait 2");
    EXPECT_EQ(host.coins(), host.panel() == "AfterGameWin" ? 3500 : 2500);
    EXPECT_EQ(guest.coins(), guest.panel() == "AfterGameWin" ? 3500 : 2500);

    // Both ask for a rematch, and pay for it again.
    const int hostCoins = host.coins();
    const int guestCoins = guest.coins();
    host.game->tap(host.panel() + "/Panel/Rematch");
    ASSERT_TRUE(awaitWire(guest, "shown " + guest.panel() + "/Panel/Notes/RivalWants"));
    guest.game->tap(guest.panel() + "/Panel/Rematch");
    // The new match begins once both have loaded it again.
    ASSERT_TRUE(bothAwaitWire("ready")) << host.game->log() << guest.game->log();
    EXPECT_TRUE(host.inMatch() && guest.inMatch());
    EXPECT_EQ(host.game->text("Marcador/Player/Score/Points"), "0");
    EXPECT_EQ(host.coins(), hostCoins - 500);
    EXPECT_EQ(guest.coins(), guestCoins - 500);
}

TEST_F(OnlineTogether, ARivalWhoIsKilledMidMatchHandsTheOtherTheWinAndItsPay) {
    meet();
    ASSERT_TRUE(host->inMatch() && guest->inMatch());
    playFor(20);
    guest->game->kill();
    ASSERT_TRUE(awaitWire(*host, "shown AfterGameWin/Panel/Notes/RivalLeft"));
    host->game->run("wait 2");
    EXPECT_EQ(host->coins(), 3500);
    EXPECT_FALSE(host->game->ask("tap AfterGameWin/Panel/Rematch")["ok"]);
}

TEST_F(OnlineTogether, GivingUpLosesTheMatchLeavesTheRoomAndHandsTheRivalTheWinAndItsPay) {
    meet();
    ASSERT_TRUE(host->inMatch() && guest->inMatch());
    playFor(10);
    guest->game->tap("Settings");
    guest->game->tap("Pause/Panel/GiveUp");
    passAdsUntil(*guest->game, "scene Home");
    EXPECT_THAT(eventsStarting(guest->data, "Lose_"), testing::ElementsAre("Lose_Against_Player"));
    EXPECT_EQ(guest->coins(), 2500);

    ASSERT_TRUE(awaitWire(*host, "shown AfterGameWin/Panel/Notes/RivalLeft")) << host->game->log();
    host->game->run("wait 2");
    if (const char* folder = std::getenv("ONLINE_SHOTS")) host->game->run("shot {}/rival-gave-up.png", folder);
    EXPECT_EQ(host->coins(), 3500);
    EXPECT_THAT(eventsStarting(host->data, "Win_"), testing::ElementsAre("Win_Against_Player"));
}

TEST_F(OnlineTogether, TheServerKilledMidMatchLosesItForBothWithoutPay) {
    meet();
    ASSERT_TRUE(host->inMatch() && guest->inMatch());
    playFor(10);
    server.kill();
    for (Seat* seat : {&*host, &*guest}) {
        ASSERT_TRUE(awaitWire(*seat, "shown ErrorDeConexion"));
        if (const char* folder = std::getenv("ONLINE_SHOTS"); folder && seat == &*host) {
            seat->game->run("wait 3");
            seat->game->run("shot {}/connection-lost.png", folder);
        }
        seat->game->run("until 5 shown AfterGameLose");
        EXPECT_EQ(seat->coins(), 2500);
    }
}

TEST_F(OnlineTogether, PlayersOfTheSameCountryDoNotMeetAndEachGetsTheComputer) {
    meet(kSpain);
    for (Seat* seat : {&*host, &*guest}) {
        passAdsUntil(*seat->game, "scene LevelMundialOnline", 20);
        EXPECT_NE(seat->game->text("Marcador/Rival/Name"), "Spain");
    }
}

TEST_F(OnlineTogether, ComingBackFromTheBackgroundLosesTheMatch) {
    meet();
    ASSERT_TRUE(host->inMatch() && guest->inMatch());
    playFor(5);
    guest->game->run("background 3");
    guest->game->run("until 5 shown ErrorDeConexion");
    guest->game->run("until 5 shown AfterGameLose");
    ASSERT_TRUE(awaitWire(*host, "shown AfterGameWin"));
}

TEST_F(OnlineTogether, ARivalWhoGoesBetweenTheExchangeAndTheMatchHandsTheOtherTheWin) {
    host.emplace(server, kSpain);
    guest.emplace(server, kPortugal);
    host->game->tap("Cup1/Play");
    host->game->run("wait 1");
    guest->game->tap("Cup1/Play");
    // Once the host has the guest's profile, his way out of the search is gone.
    for (int step = 0; step < 40 && host->game->shows("PopUpBusqueda/Panel/Cancel"); ++step) {
        host->game->run("wait 0.1");
        guest->game->run("wait 0.1");
    }
    ASSERT_FALSE(host->game->shows("PopUpBusqueda/Panel/Cancel"));
    guest->game->kill();
    // Long enough, as a rule, for the server to miss him while the host's game stands still before the match. On a
    // busy machine the word may come once the match has begun, and then the host is told there.
    std::this_thread::sleep_for(std::chrono::seconds{6});
    passAdsUntil(*host->game, "scene LevelMundialOnline");
    ASSERT_TRUE(awaitWire(*host, "shown AfterGameWin/Panel/Notes/RivalLeft")) << host->game->log();
    host->game->run("wait 2");
    EXPECT_EQ(host->coins(), 3500);
}

TEST_F(OnlineTogether, AMatchPlaysThroughWhenOneInTwentyPacketsIsLost) {
    LossyRelay hostsLine{server.port(), 0.05};
    LossyRelay guestsLine{server.port(), 0.05};
    meet(kPortugal, hostsLine.port(), guestsLine.port());
    ASSERT_TRUE(host->inMatch() && guest->inMatch());
    playFor(600);
    ASSERT_TRUE(host->game->shows("Result") && guest->game->shows("Result"));
    EXPECT_EQ(host->points("Player"), guest->points("Rival"));
    EXPECT_EQ(host->points("Rival"), guest->points("Player"));
    EXPECT_GT(hostsLine.dropped() + guestsLine.dropped(), 0);
}

} // namespace

} // namespace tc
