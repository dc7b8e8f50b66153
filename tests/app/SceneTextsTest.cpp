// Every caption of every scene is in the localization table, whether or not a player has opened its window yet.
#include "app/Game.h"
#include "client/ScratchFolder.h"
#include "engine/assets/Assets.h"
#include "engine/core/Fault.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "game/core/CsvSheet.h"
#include "game/home/menus/AutoLocalizingText.h"

#include <gtest/gtest.h>

#include <set>

namespace tc {
namespace {

TEST(SceneTexts, EveryCaptionIsInTheTable) {
    std::set<std::string> keys;
    // A row's first cell is its key. `at` throws on a row without cells, so a broken table cannot
    // pass unseen.
    for (const CsvRow& row : CsvSheet{assets::text("Localization").value()}.csvRowList) keys.insert(row.itemList.at(0));

    const ScratchFolder data;
    // In place before the game is built, since the test never touches the screen and could not
    // answer a question there.
    data.write("preferences.json", R"({"GDPR": 1})");
    LaunchOptions launch{.language = "English", .offline = true, .virtualClock = true};
    launch.settings.dataFolder = data.path();
    launch.engine = {.seed = 1, .utc = 1'893'499'200};
    // Remembered here, so that the last check counts only the faults of this run.
    const int faults = faultCount();
    Game game{launch};
    const auto runUntil = [&](const std::string& scene) {
        // Gives a scene at most 600 frames, which is ten seconds of game time, to become the
        // active one.
        for (int frame = 0; frame < 600 && scenes().activeName() != scene; ++frame) game.engine().runFrame(1.0 / 60);
        ASSERT_EQ(scenes().activeName(), scene);
        // The new scene gets one more frame before its captions are gathered.
        game.engine().runFrame(1.0 / 60);
    };
    runUntil("Home");

    int captions = 0;
    for (const char* scene :
         {"Home", "Level1", "LevelMundial", "Home + ChallengeMode", "ChallengeLevel", "Splash", "GDPR"}) {
        // The first round finds "Home" active already and does not load it again.
        if (scenes().activeName() != scene) scenes().load(scene);
        runUntil(scene);
        for (const AutoLocalizingText* caption : world().root().getAllInChildren<AutoLocalizingText>()) {
            ++captions;
            // Goes on after a failure, so that one run names every missing caption it meets.
            EXPECT_TRUE(keys.contains(caption->key())) << scene << ": " << caption->object().path() << " shows \""
                                                       << caption->key() << "\", which the table lacks";
        }
    }
    // Without captions the loop would check nothing and still pass.
    EXPECT_GT(captions, 100) << "the search itself is broken";
    EXPECT_EQ(faultCount(), faults);
}

} // namespace
} // namespace tc
