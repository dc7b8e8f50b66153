// Whatever a reward window has credited is on the disk before the next frame: a kill at any moment between the
// first Collect and the next scene loses none of it.
#include "client/BareCaller.h"
#include "client/ScriptedPlayer.h"
#include "client/ServerProcess.h"
#include "game/worldcup/CupRecords.h"
#include "platform/backend/SecretFile.h"
#include "support/Balances.h"
#include "support/PassAds.h"
#include "support/PreparedCup.h"
#include "support/PreparedSave.h"
#include "support/TestGame.h"
#include "support/ThreeStars.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <sstream>

namespace tc {
namespace {

constexpr int kSpain = 5;
constexpr double kFrame = 1.0 / 60;

/// Items unlocked by a chest, bought or worn.
int gearOwned(const std::vector<std::vector<int>>& equipments) {
    int owned = 0;
    for (const std::vector<int>& category : equipments)
        owned +=
            static_cast<int>(std::ranges::count_if(category, [](int item) { return item >= PlayerState::kUnlocked; }));
    return owned;
}

int gearOwned(const SaveClass& saved) { return gearOwned(saved.equipments); }

Balances onDisk(const ScratchFolder& data) {
    const SaveClass saved = readSave(data);
    return {static_cast<int>(saved.diamonds), static_cast<int>(saved.hearts), static_cast<int>(saved.superShots),
            static_cast<int>(saved.coins)};
}

/// Every balance of `kept` at least as high as in `credited`.
bool keeps(const Balances& kept, const Balances& credited) {
    return kept.diamonds >= credited.diamonds && kept.hearts >= credited.hearts &&
           kept.fireballs >= credited.fireballs && kept.coins >= credited.coins;
}

/// Kicks well until the level is over.
void playToThreeStars(Playtest& game) {
    ScriptedPlayer player{game, {.error = 0}};
    while (!game.state()["level"]["gameDone"]) {
        player.kickWell();
        game.ask("until 6 ready");
    }
}

/// One reward window: how to reach it, the taps from its first Collect on, and what ends it.
struct RewardWindow {
    const char* name;
    /// Writes the data folder and answers the flags that start the game; `reach` brings it to the window.
    std::function<std::vector<std::string>(const ScratchFolder&)> prepare;
    std::function<void(Playtest&)> reach;
    std::vector<std::string> taps;
    /// A driver condition, such as "scene Home", or seconds to watch after the last tap.
    std::string end;
    double watchSeconds = 0;
    /// Before each tap, as long as a player looks at the window.
    double pause = 0.4;
};

void lost(const RewardWindow& row, const std::string& what) { ADD_FAILURE() << row.name << ": " << what; }

/// Frame by frame, until `condition` holds or `seconds` have passed: what the game has credited is on the disk.
/// Answers the number of frames watched.
int watch(Playtest& game, const ScratchFolder& data, const std::string& condition, double seconds,
          const RewardWindow& row) {
    int frames = 0;
    for (; frames * kFrame < seconds; ++frames) {
        if (!condition.empty() && game.ask("until 0 " + condition)["ok"]) break;
        if (game.shows("Ad/Close")) game.run("tap Ad/Close");
        game.run("wait {}", kFrame);
        const Json player = game.state()["player"];
        if (!player.is_object()) continue; // Between scenes.
        const Balances credited{player["diamonds"], player["hearts"], player["superShots"], player["coins"]};
        const SaveClass saved = readSave(data);
        if (gearOwned(saved) < gearOwned(player["equipments"].get<std::vector<std::vector<int>>>())) {
            lost(row, "a kill now would lose gear while waiting for " + condition);
            return frames;
        }
        const Balances kept = onDisk(data);
        if (!keeps(kept, credited)) {
            std::ostringstream told;
            told << "a kill now would keep " << kept << " of " << credited << " while waiting for " << condition;
            lost(row, told.str());
            return frames;
        }
    }
    return frames;
}

TEST(Earnings, AKillAtAnyMomentFromTheFirstCollectToTheNextSceneKeepsEveryCreditedCoin) {
    std::optional<ServerProcess> server;
    const auto seasonEnded = [&server](const ScratchFolder& data) {
        server.emplace();
        writeSave(data, careerSave(3));
        DataMundial cup;
        cup.keyPlayerOnline = kSpain;
        cup.paisesComprados = {kSpain};
        writePreferences(data, Json{{"GDPR", 1}, {"DayDailyShot", 1}, {"DataMundial", toJson(cup)}}.dump());
        const std::vector<std::string> flags{"--server", server->url()};
        {
            TestGame first{data, flags};
            passAdsUntil(first, "scene Home");
            first.run("wait 2");
        }
        std::optional<std::string> device;
        for (const auto& file : std::filesystem::directory_iterator{data.path()})
            if (file.path().string().ends_with(".device-id")) device = SecretFile{file.path().string()}.read();
        BareCaller caller{server->port()};
        const std::string token = caller.ask(call::LoginWithDevice{device.value()}).value().sessionToken;
        for (int win = 0; win < 3; ++win) caller.ask(call::PlayerScoreUp{.score = 40, .country = kSpain}, token);
        server->turnSeason();
        return flags;
    };

    const std::vector<RewardWindow> windows{
        {.name = "the after-level wheel",
         .prepare =
             [](const ScratchFolder& data) {
                 writeSave(data, careerSave(2));
                 return std::vector<std::string>{"--level", "3"};
             },
         .reach = [](Playtest& game) { playToThreeStars(game); },
         .taps = {"PrizeWheel/Buttons/Collect", "Result/Panel/Collect"},
         .end = "scene Home"},
        {.name = "the result window's chests",
         .prepare =
             [](const ScratchFolder& data) {
                 writeSave(data, careerSave(2));
                 return std::vector<std::string>{"--level", "3"};
             },
         .reach =
             [](Playtest& game) {
                 playToThreeStars(game);
                 game.tap("PrizeWheel/Buttons/Collect", 30);
             },
         .taps = {"Result/Panel/Collect"},
         .end = "scene Home"},
        {.name = "the star chest",
         .prepare =
             [](const ScratchFolder& data) {
                 writeSave(data, oneStarShortOfTheChest());
                 return std::vector<std::string>{"--level", "3"};
             },
         .reach = [](Playtest& game) { winWithThreeStarsAndComeHome(game); },
         .taps = {"Opening/Collect"},
         .watchSeconds = 6},
        {.name = "missions",
         .prepare =
             [](const ScratchFolder& data) {
                 // Too few stars to open the chest, which would come first.
                 SaveClass save = careerSave(2, 1);
                 save.currMissionCounter = 1000;
                 writeSave(data, save);
                 return std::vector<std::string>{"--level", "3"};
             },
         .reach = [](Playtest& game) { winWithThreeStarsAndComeHome(game); },
         .taps = {"Missions/Content/Mission 1/Offer/Collect"},
         .watchSeconds = 5},
        {.name = "the daily shot",
         .prepare =
             [](const ScratchFolder& data) {
                 writeSave(data, careerSave(14));
                 return std::vector<std::string>{"--scene", "Home", "--now", "2030-03-10T12:00:00Z"};
             },
         .reach =
             [](Playtest& game) {
                 game.tap("DailyShot/Panel/Play", 5);
                 passAdsUntil(game, "scene Level1");
                 game.run("wait 1.5");
                 // The wheel pays as the ball lands on it, which counts as its Collect.
                 ScriptedPlayer player{game, {.error = 0}};
                 for (int kick = 0; kick < 20 && !game.shows("RewardPanel/Won"); ++kick) {
                     game.ask("until 8 ready");
                     const Json wheel = game.state()["targets"]["wheels"].at(0);
                     player.kickAt({wheel[0], wheel[1], wheel[2]}, Route::Any);
                     game.ask("until 1.8 shown RewardPanel/Won");
                 }
             },
         .taps = {"DailyWheel/Exit"},
         .end = "scene Home"},
        {.name = "the World Cup chest",
         .prepare =
             [](const ScratchFolder& data) {
                 SaveClass save = careerSave(3);
                 save.diamonds = 1000;
                 writeSave(data, save);
                 const DataMundial cup = cupAt(CupPhase::Final, kSpain);
                 writePreferences(
                     data,
                     Json{{"GDPR", 1},
                          {"DayDailyShot", 1},
                          {"DataMundial", toJson(cup)},
                          {"DataTemp", toJson(DatosTemporalesPartido{false, 300, 100, 0, 0, nextRival(cup).value()})}}
                         .dump());
                 // A seed that draws a bundle of two currencies.
                 return std::vector<std::string>{"--offline", "--seed", "2"};
             },
         .reach =
             [](Playtest& game) {
                 game.tap("AfterGameWin/Panel/Continue", 30);
                 passAdsUntil(game, "scene Home");
             },
         // The chest opens for each currency in turn, and takes no touch until it has.
         .taps = {"PopUpGanador/Panel/Collect", "PopUpGanador/Panel/Collect"},
         .watchSeconds = 5,
         .pause = 4.5},
        {.name = "the challenge",
         .prepare =
             [](const ScratchFolder& data) {
                 writeSave(data, careerSave(12));
                 return std::vector<std::string>{"--offline", "--scene", "Home + ChallengeMode"};
             },
         .reach =
             [](Playtest& game) {
                 game.tap("Challenge 1/Play");
                 passAdsUntil(game, "ready");
                 ScriptedPlayer player{game, {.error = 0}};
                 while (!game.shows("Result/Panel/Won")) {
                     player.kickAt({2.95F, 1.92F, 0});
                     game.ask("until 8 shown Result/Panel/Won");
                 }
             },
         // Long enough for the coins to land, which they do before the player leaves.
         .taps = {"Won/Continue"},
         .end = "scene Home + ChallengeMode",
         .pause = 3.5},
        {.name = "the season rewards",
         .prepare = seasonEnded,
         .reach =
             [](Playtest& game) {
                 passAdsUntil(game, "scene Home");
                 game.run("wait 2");
                 game.tap("Hub/Online");
                 game.tap("PopUpNewSeason/Panel/Ok", 5);
             },
         .taps = {"PopUpCountryReward/Panel/Ok", "PopUpPlayerReward/Panel/Collect"},
         .watchSeconds = 3},
    };

    for (const RewardWindow& window : windows) {
        SCOPED_TRACE(window.name);
        const ScratchFolder data;
        const std::vector<std::string> flags = window.prepare(data);
        std::optional<TestGame> game{std::in_place, data, flags};
        const Balances before = onDisk(data);
        const SaveClass first = readSave(data);
        window.reach(*game);

        int frames = 0;
        for (const std::string& tap : window.taps) {
            frames += watch(*game, data, "shown " + tap, 8, window);
            frames += watch(*game, data, {}, window.pause, window);
            // A button waits for its window's effects before it takes a touch.
            for (int tries = 0; tries < 60 && !game->ask("tap " + tap)["ok"]; ++tries)
                frames += watch(*game, data, {}, 0.1, window);
        }
        frames += watch(*game, data, window.end, window.end.empty() ? window.watchSeconds : 20, window);
        EXPECT_GT(frames, 30) << window.name;

        // And the kill itself, with everything paid out by now.
        const Balances credited = balancesOf(*game);
        EXPECT_TRUE(credited != before || gearOwned(readSave(data)) > gearOwned(first))
            << window.name << ": nothing was paid";
        game->kill();
        game.emplace(data, flags);
        for (int wait = 0; wait < 40 && !game->state()["player"].is_object(); ++wait) {
            if (game->shows("Ad/Close")) game->run("tap Ad/Close");
            game->run("wait 0.25");
        }
        const Balances kept = balancesOf(*game);
        if (!keeps(kept, credited)) {
            std::ostringstream told;
            told << "the kill kept " << kept << " of " << credited;
            lost(window, told.str());
        }
        game.reset();
        server.reset();
    }
}

} // namespace
} // namespace tc
