#include "client/ScriptedPlayer.h"
#include "game/worldcup/CupRecords.h"
#include "support/PassAds.h"
#include "support/PreparedSave.h"
#include "support/TestGame.h"

#include <gmock/gmock.h>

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
            if (game->shows("AnimationEnd")) break;
            if (game->ask("until 3 ready")["ok"]) player.kickWell();
            if (game->ask("until 0.2 shown AnimationEnd")["ok"]) break;
            if (kick == 6) shot("playing");
            if (kick == 8) {
                game->run("wait 0.6");
                shot("comment");
            }
        }
        game->run("wait 0.8");
        shot("ending");
        game->run("until 5 shown Result");
    }

    ScratchFolder data;
    SaveClass save = careerSave(3);
    Json stored{{"GDPR", 1}, {"DayDailyShot", 1}};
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

    // The computer leaves, and nothing that follows pays again.
    game->run("until 12 shown {}/Panel/Notes/RivalLeft", panel);
    game->run("wait 5");
    EXPECT_EQ(coins(), won ? 3500 : 2500);
    game->tap(panel + "/Panel/Back");
    await("scene Home");
}

} // namespace

} // namespace tc
