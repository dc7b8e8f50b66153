/*
 * Plays a real game against a rival who is only a room connection driven by the test, and checks
 * which of his calls the game acts on. The constructor takes the game into a cup's search; the
 * rival then joins its room, sends a profile, and says `LoadedScene` when the match may start. His
 * calls go out through `rival`, mostly by way of `say`, and what the game answers collects in
 * `heard`. Game and rival advance separately, one by commands and the other by engine frames, so
 * the helpers step both in turn.
 */
#include "client/ScriptedPlayer.h"
#include "client/ServerProcess.h"
#include "engine/core/Random.h"
#include "game/worldcup/CupRecords.h"
#include "game/worldcup/online/MultiplayerGameplayManager.h"
#include "platform/OnlineTest.h"
#include "platform/rooms/Rooms.h"
#include "support/PassAds.h"
#include "support/PreparedSave.h"
#include "support/TestGame.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <limits>
#include <thread>

namespace tc {

namespace {

using testing::HasSubstr;

constexpr int kSpain = 5;

/// A real game as the host of a room, and in its room a rival of our own making, who says whatever we like.
class RivalsWord : public OnlineTest {
protected:
    // The save and the preferences must be on disk before the game starts on that folder. The 500
    // coins are just the cup's fee, so the player has none left once the match is on. The rival
    // subscribes before he connects, so that no call can come in unheard.
    RivalsWord() {
        SaveClass save = careerSave(3);
        save.coins = 500;
        writeSave(folder, save);
        DataMundial cup;
        cup.keyPlayerOnline = kSpain;
        writePreferences(folder, Json{{"GDPR", 1}, {"DayDailyShot", 1}, {"DataMundial", toJson(cup)}}.dump());
        game.emplace(folder, std::vector<std::string>{"--server", server.url()});
        passAdsUntil(*game, "scene Home");
        game->tap("Hub/Online");
        passAdsUntil(*game, "shown Cup1");
        game->tap("Cup1/Play");
        rival.onCall.subscribe(life, [this](const RemoteCall& call) { heard.push_back(call); });
        rival.connect("WorlCup_1.0.7");
    }

    /// Runs both a little, until the condition holds.
    bool both(const std::function<bool()>& condition, int steps = 200) {
        // Each step is 0.05 seconds of the game and one frame of the rival, so the default 200
        // steps are ten seconds of play. The condition is looked at after the step: a condition
        // that is false throughout simply lets both run for exactly that many steps.
        for (int step = 0; step < steps; ++step) {
            game->run("wait 0.05");
            engine.runFrame(0);
            if (condition()) return true;
        }
        return false;
    }

    /// Runs the game until the condition holds, and keeps the rival's line alive meanwhile: a busy machine may take
    /// seconds over a scene change, and a line left that long unanswered is dropped as a rival gone.
    void gameUntil(const std::string& condition, double patience = 30) {
        // With a patience of 30 this makes up to 120 short waits, with a frame for the rival
        // before each, where one long wait would leave his line silent.
        constexpr double kStep = 0.25;
        for (int step = 0; step * kStep < patience; ++step) {
            engine.runFrame(0);
            if (game->shows("Ad/Close")) game->run("tap Ad/Close");
            if (game->ask(fmt::format("until {} {}", kStep, condition))["ok"]) return;
        }
        game->run("until 0 " + condition);
    }

    // Returns after 0.3 seconds of game time and at least 60 milliseconds of real time, without
    // checking that the call arrived. The tests check its effect themselves.
    void say(RemoteCall call) {
        rival.call(std::move(call));
        // A few frames of each, and time for the call to cross the server: frames that draw quickly pass before it.
        constexpr int kFrames = 6;
        for (int frame = 0; frame < kFrames; ++frame) {
            both([] { return false; }, 1);
            std::this_thread::sleep_for(std::chrono::milliseconds{10});
        }
    }

    /// The game's log comes in behind its answers, and a busy machine may hold the call up for some seconds.
    void expectDropped(const std::string& why) {
        // The whole log is searched, from the start of the game, so a reason proves something only
        // the first time it is expected in a test. The loop asks for no game time, and gives the
        // line at least 30 seconds of real time to appear.
        const std::string line = "Dropped the rival's call " + why;
        for (int wait = 0; wait < 3000 && game->log().find(line) == std::string::npos; ++wait) {
            game->run("wait 0");
            engine.runFrame(0);
            std::this_thread::sleep_for(std::chrono::milliseconds{10});
        }
        EXPECT_THAT(game->log(), HasSubstr(line));
    }

    void shot(const std::string& name) {
        if (const char* shots = std::getenv("ONLINE_SHOTS")) game->run("shot {}/{}.png", shots, name);
    }

    /// Into the room, through the exchange, and into the match scene, with the host waiting for us.
    void meet() {
        ASSERT_TRUE(both([this] { return !rival.roomList().empty(); }));
        rival.joinRoom(rival.roomList().front().name);
        ASSERT_TRUE(both([this] { return rival.playerCount() == 2; }));
        say({"SendJoinedRoom", {std::string{R"({"TeamKey": 4, "PlayerNick": "Ana"})"}}});
        gameUntil("scene LevelMundialOnline");
        // The host has loaded the match and said so, but the rival has not yet answered with his
        // own `LoadedScene`. Each test says it when it wants the match to start.
        ASSERT_TRUE(both([this] { return !heard.empty() && heard.back().name == "LoadedScene"; }));
    }

    // Stands before `rival`, whose initializer already needs the server's address, and is
    // destroyed after the game and the rival that use it.
    ServerProcess server;
    ScratchFolder folder;
    std::optional<TestGame> game;
    Rooms rival{inStep(server.url())};
    Lifetime life;
    std::vector<RemoteCall> heard;
};

// Goes through the stages of a meeting in order, because the same call may be sound at one stage
// and out of turn at another: points are refused before the start and counted after it.
TEST_F(RivalsWord, WhatIsMalformedOutOfTurnOrOutOfBoundsIsDroppedAndLoggedAndTheMatchGoesOn) {
    ASSERT_TRUE(both([this] { return !rival.roomList().empty(); }));
    rival.joinRoom(rival.roomList().front().name);
    ASSERT_TRUE(both([this] { return rival.playerCount() == 2; }));

    // The handshake, out of turn and malformed.
    say({"SendHostAccepted", {std::string{"{}"}}});
    expectDropped("SendHostAccepted: out of turn");
    say({"SendJoinedRoom", {std::int32_t{7}}});
    expectDropped("SendJoinedRoom: not a profile");
    say({"SendJoinedRoom", {std::string{R"({"TeamKey": 99, "PlayerNick": "X"})"}}});
    say({"SendJoinedRoom", {std::string{"not json"}}});
    // Had the game taken any of the four calls above for a profile, its `SendHostAccepted` would
    // be here.
    EXPECT_TRUE(heard.empty());

    // A sound profile, with a nick too long and an item this game lacks.
    say({"SendJoinedRoom",
         {std::string{R"({"TeamKey": 4, "PlayerNick": "Ana)" + std::string(80, 'a') + R"(", "BallUsing": 900})"}}});
    ASSERT_TRUE(both([this] { return !heard.empty(); }));
    // A reference into `heard`, which may move its elements when another call comes in, so it is
    // used only before the rival runs again.
    const RemoteCall& accepted = heard.front();
    ASSERT_EQ(accepted.name, "SendHostAccepted");
    ASSERT_EQ(accepted.arguments.size(), 11U);
    // After the first argument come five pairs of x and z, at 1 and 2 up to 9 and 10, which makes
    // eleven in all.
    for (std::size_t at = 1; at < accepted.arguments.size(); at += 2) {
        const double x = std::get<double>(accepted.arguments[at]);
        const double z = std::get<double>(accepted.arguments[at + 1]);
        EXPECT_TRUE(x >= -20 && x <= 20 && z >= -28 && z <= -19.5) << x << ", " << z;
    }

    gameUntil("scene LevelMundialOnline");
    // The nick sent has 83 characters, and the first 25 are kept: "Ana" and 22 of the letters
    // after it.
    EXPECT_EQ(game->text("Marcador/Rival/Nick"), "Ana" + std::string(22, 'a'));
    say({"SendPuntosMarcados", {std::int32_t{100}}});
    expectDropped("SendPuntosMarcados: the match has not started");
    ASSERT_TRUE(both([this] { return heard.back().name == "LoadedScene"; }));
    say({"LoadedScene"});
    gameUntil("ready", 10);

    constexpr int kMost = MultiplayerGameplayManager::kMostPointsPerGoal;
    // One above the limit, so together with the accepted `kMost` further down it pins the bound
    // exactly.
    say({"SendPuntosMarcados", {std::int32_t{kMost + 1}}});
    expectDropped("SendPuntosMarcados: no kick brings that");
    say({"SendPuntosMarcados", {std::string{"150"}}});
    expectDropped("SendPuntosMarcados: malformed");
    say({"SendMouseMoveRPC", {0.1, 0.1}});
    expectDropped("SendMouseMoveRPC: not in a swipe");
    say({"SendMouseBeginRPC", {1e9, 0.0}});
    expectDropped("SendMouseBeginRPC: off the screen");
    say({"Explode"});
    expectDropped("Explode: unknown");
    EXPECT_EQ(game->text("Marcador/Rival/Score/Points"), "0");

    say({"SendPuntosMarcados", {std::int32_t{150}}});
    EXPECT_EQ(game->text("Marcador/Rival/Score/Points"), "150");
    // The most that one goal can bring is counted whole.
    say({"SendPuntosMarcados", {std::int32_t{kMost}}});
    EXPECT_EQ(game->text("Marcador/Rival/Score/Points"), std::to_string(150 + kMost));
    say({"SendShoot"});
    // Both accepted goals count as shots too, and `SendShoot` adds one without points: 2 + 1 = 3.
    EXPECT_EQ(game->text("Marcador/Rival/Shots/Value"), "3");
}

// Sends 8 bursts of 40 calls and keeps its own tally of what should count, which the scoreboard
// must match at the end. The seed is fixed, so the choices are the same in each run.
TEST_F(RivalsWord, ABarrageOfCallsInTheMiddleOfTheMatchCountsOnlyWhatAKickCanBringAndThePlayerPlaysOn) {
    meet();
    say({"LoadedScene"});
    gameUntil("ready", 10);

    constexpr int kMost = MultiplayerGameplayManager::kMostPointsPerGoal;
    const std::array names{
        "LoadedScene",      "SendPuntosMarcados", "SendShoot",      "SendRematch",      "SendMouseBeginRPC",
        "SendMouseMoveRPC", "SendMouseEndRPC",    "SendJoinedRoom", "SendHostAccepted", "Explode"};
    // Values on both sides of each bound: 0 and `kMost + 1` are just outside, 1 and `kMost` just
    // inside.
    const std::array numbers{
        0, -1, 1, 50, 150, kMost, kMost + 1, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
    const std::array reals{0.0, 0.3, -0.45, 2.5, -1.0, 1e300, -1e-300, 1.999};
    const std::array texts{"", "{}", R"({"TeamKey": 3})", "\x01\xff", "150"};
    Random random{12};
    const auto argument = [&]() -> RemoteCall::Argument {
        switch (random.range(0, 4)) {
        case 0: return std::int32_t{random.pick(numbers)};
        case 1: return random.pick(reals);
        case 2: return std::string{random.pick(texts)};
        default: return random.range(-1000, 1000) * 0.001;
        }
    };

    int points = 0;
    int shots = 0;
    ScriptedPlayer player{*game};
    for (int burst = 0; burst < 8; ++burst) {
        for (int each = 0; each < 40; ++each) {
            RemoteCall call{random.pick(names)};
            // Half of them sound, as far as their arguments go.
            const bool sound = random.range(0, 2) == 0;
            // A view into the call's own name, so it must not be used once the call has been moved
            // away below.
            const std::string_view name = call.name;
            if (sound && name == "SendPuntosMarcados") {
                call.arguments = {std::int32_t{random.range(-10, kMost + 10)}};
            } else if (sound && (name == "SendMouseBeginRPC" || name == "SendMouseMoveRPC")) {
                // The factor 1.0 turns the floats into doubles, the type in which calls carry
                // their coordinates.
                call.arguments = {random.range(-3.0F, 3.0F) * 1.0, random.range(-1.5F, 1.5F) * 1.0};
            } else if (!sound) {
                for (int count = random.range(0, 4); count > 0; --count) call.arguments.push_back(argument());
            }
            // The tally goes by the arguments and not by `sound`, since a random call may happen
            // to be right: a lone 50 counts as 50 points and a shot, while -1, or 50 followed by a
            // text, counts as nothing.
            if (const auto scored = call.as<std::int32_t>(); name == "SendPuntosMarcados" && scored) {
                const int value = std::get<0>(*scored);
                if (value > 0 && value <= kMost) {
                    points += value;
                    ++shots;
                }
            }
            if (name == "SendShoot" && call.arguments.empty()) ++shots;
            rival.call(std::move(call));
        }
        both([] { return false; }, 6);
        // The player's own kicks go on in the middle of it all.
        if (game->ask("until 2 ready")["ok"]) player.kickWell();
    }
    // A last goal that surely counts, sent after the barrage. The score can equal the full sum
    // only when this one has come through as well.
    say({"SendPuntosMarcados", {std::int32_t{kMost}}});
    points += kMost;
    ++shots;
    ASSERT_TRUE(both([&] { return game->text("Marcador/Rival/Score/Points") == std::to_string(points); }, 1000));
    EXPECT_EQ(game->text("Marcador/Rival/Shots/Value"), std::to_string(shots));
    EXPECT_FALSE(game->shows("AfterGameLose")) << "nothing the rival says ends the match early";
    EXPECT_TRUE(game->ask("until 3 ready")["ok"]) << "the player can still kick";

    // 1600 steps are 80 seconds of play, enough to outlast what is left on the match clock.
    ASSERT_TRUE(both([this] { return game->shows("AfterGameLose/Panel"); }, 1600));
    EXPECT_EQ(game->text("AfterGameLose/Panel/Result/Rival/Score/Points"), std::to_string(points));
}

// Neither side scores before the whistle, so the match is level at 0 to 0 when the clock runs out.
TEST_F(RivalsWord, ALevelScoreAtTheWhistlePlaysOnUntilTheNextGoalDecides) {
    meet();
    game->run("wait 1");
    shot("waiting");
    say({"LoadedScene"});
    // Twenty steps of 0.05 seconds make one second a round, so extra time has up to 70 seconds to
    // begin.
    for (int second = 0; second < 70 && !game->shows("Prorroga"); ++second) both([] { return false; }, 20);
    ASSERT_TRUE(game->shows("Prorroga"));
    EXPECT_EQ(game->text("Marcador/Clock/Time"), "0");
    // Three more seconds in which nobody scores, to show that a level match does not end by
    // itself.
    both([] { return false; }, 60);
    shot("extra-time");
    EXPECT_FALSE(game->shows("AfterGameLose"));

    say({"SendPuntosMarcados", {std::int32_t{50}}});
    gameUntil("shown AfterGameLose/Panel", 6);
    game->run("wait 1");
    shot("defeat");
    // The fee took all 500 coins and a defeat pays nothing, which leaves the player unable to
    // afford the rematch below.
    EXPECT_EQ(game->state()["player"]["coins"], 0);

    // The rival asks for a rematch that the player cannot pay for.
    say({"SendRematch"});
    EXPECT_TRUE(both([this] { return game->shows("AfterGameLose/Panel/Notes/RivalWants"); }));
    game->tap("AfterGameLose/Panel/Rematch");
    game->run("until 2 shown WarningNoCoins/Panel");
    game->run("wait 0.5");
    shot("no-coins");
    EXPECT_TRUE(heard.back().name != "SendRematch");
}

} // namespace

} // namespace tc
