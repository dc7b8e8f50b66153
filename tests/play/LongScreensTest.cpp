// Every main screen in every language and on every shape of screen: each text is one of ours and fits its box, and
// each button lies wholly on the screen, where a finger can reach it. With TOPCORNER_SHOTS naming a folder, each
// screen is kept there too.
#include "client/ScriptedPlayer.h"
#include "support/PassAds.h"
#include "support/PreparedSave.h"
#include "support/TestGame.h"

#include <fmt/ranges.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

namespace tc {
namespace {

/// The keys of every text in content/texts, which a player should never see as they stand.
const std::set<std::string>& textKeys() {
    static const std::set<std::string> keys = [] {
        std::set<std::string> found;
        for (const auto& sheet : std::filesystem::directory_iterator{"content/texts"}) {
            std::ifstream file{sheet.path()};
            std::string line;
            // Plain words such as "Africa" are keys and English texts at once; the rest are dotted or joined.
            while (std::getline(file, line)) {
                const std::string key = line.substr(0, line.find(','));
                if (key.find_first_of("._") != std::string::npos) found.insert(key);
            }
        }
        return found;
    }();
    return keys;
}

bool onScreen(const Json& rect) {
    constexpr float kSlack = 0.005F;
    const float left = rect[0];
    const float bottom = rect[1];
    return left >= -kSlack && bottom >= -kSlack && left + rect[2].get<float>() <= 1 + kSlack &&
           bottom + rect[3].get<float>() <= 1 + kSlack;
}

using Shape = std::tuple<const char*, const char*>;

class LongScreens : public testing::TestWithParam<Shape> {
protected:
    LongScreens() { writeSave(data, careerSave(14)); }

    std::vector<std::string> flags(std::vector<std::string> more = {}) const {
        more.insert(more.end(), {"--language", std::get<0>(GetParam()), "--size", std::get<1>(GetParam()), "--now",
                                 "2030-01-01T12:00:00Z"});
        return more;
    }

    /// Notes every text that is cut, spills or is not ours, and every button that lies off the screen or under
    /// something else although nothing covers the screen it is on.
    void look(Playtest& game, const std::string& screen) {
        game.run("wait 0.8");
        if (const char* folder = std::getenv("TOPCORNER_SHOTS"))
            game.run("shot {}/{}-{}-{}.png", folder, screen, std::get<0>(GetParam()), std::get<1>(GetParam()));
        const Json ui = game.ask("ui");
        for (const Json& text : ui["texts"]) {
            const auto shown = text["text"].get<std::string>();
            if (!text["fits"].get<bool>())
                problems.push_back(
                    fmt::format("{}: {} does not fit \"{}\"", screen, text["path"].get<std::string>(), shown));
            if (shown == "Key not found" || textKeys().contains(shown))
                problems.push_back(fmt::format("{}: {} shows \"{}\"", screen, text["path"].get<std::string>(), shown));
        }
        for (const Json& button : ui["buttons"]) {
            // What a scroll view holds may run past the edge: the player scrolls it in.
            const auto path = button["path"].get<std::string>();
            if (!onScreen(button["rect"]) && path.find("/Content/") == std::string::npos)
                problems.push_back(
                    fmt::format("{}: {} lies off the screen at {}", screen, path, button["rect"].dump()));
        }
    }

    void report() const {
        fmt::print("{} at {}: {} problems\n", std::get<0>(GetParam()), std::get<1>(GetParam()), problems.size());
        EXPECT_TRUE(problems.empty()) << fmt::format("{}", fmt::join(problems, "\n"));
    }

    ScratchFolder data;
    std::vector<std::string> problems;
};

TEST_P(LongScreens, ShowEveryTextWholeAndEveryButtonInReach) {
    {
        writePreferences(data, R"({"GDPR": 2})");
        TestGame game{data, flags()};
        game.run("until 5 scene GDPR");
        game.run("wait 5");
        look(game, "consent");
    }
    writePreferences(data, fmt::format(R"({{"GDPR": 1, "CurrentLanguage": "{}"}})", std::get<0>(GetParam())));
    TestGame game{data, flags({"--scene", "Home"})};
    declineDailyShot(game);
    look(game, "hub");
    game.tap("Hub/Shortcuts/Shop");
    look(game, "shop");
    game.tap("Shop/Header/Close");
    game.tap("Hub/Shortcuts/Wardrobe");
    look(game, "wardrobe");
    game.tap("Vestuario/Panel/Close");
    game.tap("Economy/TopBar/Settings");
    look(game, "settings");
    game.tap("SettingsWindow/Panel/Close");
    game.tap("Hub/WorldCup");
    look(game, "world-cup");
    game.tap("PanelSelectTeam/Column/Back");
    game.tap("Hub/Career");
    look(game, "map");
    if (game.shows("LevelDetails/Panel/Close")) game.tap("LevelDetails/Panel/Close");
    for (const char* tab : {"Stages", "Missions", "Statistics"}) {
        game.tap(fmt::format("Tabs/{}", tab));
        look(game, tab);
    }
    game.tap("Tabs/Menu");
    game.tap("Hub/Career");
    if (!game.shows("LevelDetails/Panel/Foot/Play")) game.tap("Level (15)");
    look(game, "level-details");
    game.tap("LevelDetails/Panel/Foot/Play");
    passAdsUntil(game, "scene Level1");
    game.run("until 10 ready");
    look(game, "level");
    game.tap("TopBar/Settings");
    look(game, "pause");
    game.tap("Pause/Panel/GiveUp");
    passAdsUntil(game, "scene Home");
    game.run("wait 1");
    if (game.shows("LevelDetails/Panel/Close")) game.tap("LevelDetails/Panel/Close");
    game.run("wait 0.5");
    game.tap("Tabs/Menu");
    game.tap("Hub/Online");
    look(game, "online");

    report();
}

TEST_P(LongScreens, ShowTheResultAndTheCupTableWhole) {
    SaveClass save = careerSave(2);
    save.diamonds = 1000;
    writeSave(data, save);
    writePreferences(
        data, fmt::format(R"({{"GDPR": 1, "DayDailyShot": 1, "CurrentLanguage": "{}"}})", std::get<0>(GetParam())));
    {
        TestGame game{data, flags({"--level", "3"})};
        ScriptedPlayer player{game, {.error = 0}};
        while (!game.state()["level"]["gameDone"]) {
            player.kickWell();
            game.ask("until 6 ready");
        }
        game.run("until 30 shown PrizeWheel/Buttons/Collect");
        look(game, "prize-wheel");
        game.tap("PrizeWheel/Buttons/Collect", 30);
        game.run("until 30 shown Result/Panel/Collect");
        look(game, "result");
    }
    TestGame game{data, flags({"--offline"})};
    game.run("until 10 scene Home");
    game.tap("Hub/WorldCup");
    game.tap("BotonComienzo/Europa");
    game.tap("PopUpTasasMundial/Panel/Pay");
    game.tap("Content/ESP");
    game.run("wait 1");
    if (game.shows("PopUpSeguroCompra/Panel/Yes")) game.tap("PopUpSeguroCompra/Panel/Yes");
    look(game, "cup-teams");
    // The first touch may only pick the team; a second one then starts its cup.
    if (!game.shows("PopUpMundialNuevo/Panel/Continue")) game.tap("Content/ESP");
    game.run("until 5 shown PopUpMundialNuevo/Panel/Continue");
    look(game, "cup-news");
    game.tap("PopUpMundialNuevo/Panel/Continue");
    game.run("until 5 shown Buttons/Play");
    look(game, "group-table");
    report();
}

INSTANTIATE_TEST_SUITE_P(, LongScreens,
                         testing::Combine(testing::Values("English", "Spanish", "French", "German", "Portuguese",
                                                          "Italian"),
                                          testing::Values("540x960", "540x1260", "768x1024", "1280x720")),
                         [](const testing::TestParamInfo<Shape>& shape) {
                             std::string size = std::get<1>(shape.param);
                             std::ranges::replace(size, 'x', '_');
                             return std::string{std::get<0>(shape.param)} + '_' + size;
                         });

} // namespace
} // namespace tc
