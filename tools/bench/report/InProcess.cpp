#include "../Samples.h"
#include "Figures.h"

#include "app/UtcFlag.h"
#include "engine/core/Fault.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "game/career/LevelSystem.h"
#include "playtest/Driver.h"
#include "playtest/GameView.h"
#include "playtest/ScreenView.h"
#include "support/PreparedSave.h"

#include <fmt/core.h>

#include <fstream>
#include <map>

namespace tc {

namespace {

/// The level that the screens' tour plays, the next one for a player with 14 levels behind them.
constexpr int kTourLevel = 15;
/// Levels that put the most on the pitch: a wall, the hoops and the boxes.
constexpr std::array kHeavyLevels{14, 9, 7};

LaunchOptions launchIn(const ScratchFolder& data, bool drawn) {
    writeSave(data, careerSave(kTourLevel - 1));
    writePreferences(data, R"({"GDPR": 1})");
    LaunchOptions options{.language = "English", .virtualClock = true};
    options.settings.dataFolder = data.path();
    options.settings.windowSize = {540, 960};
    options.engine = {.seed = 1,
                      .utc = static_cast<double>(parseUtcFlag("--now", "2030-01-01T12:00:00Z")),
                      .windowTitle = drawn ? "Top Corner" : ""};
    return options;
}

double residentMegabytes() {
    std::ifstream status{"/proc/self/status"};
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

/// Swipes at the ball whenever the player may kick: a firm kick, a little to the right of the middle.
class Kicker {
public:
    void beforeFrame() {
        if (strokeFrame_ == 0 && playerCanKick()) strokeFrame_ = 1;
        if (strokeFrame_ == 0) return;
        if (strokeFrame_ > kStrokeFrames + 1) {
            Input::reportRelease();
            strokeFrame_ = 0;
            ++kicks_;
            return;
        }
        const Vec2 from{0.5F, 0.18F};
        const Vec2 to{0.56F, 0.63F};
        const float done = static_cast<float>(strokeFrame_ - 1) / static_cast<float>(kStrokeFrames);
        const Vec2 at = lerp(from, to, done) * Vec2{Screen::size()};
        strokeFrame_ == 1 ? Input::reportPress(at) : Input::reportMove(at);
        ++strokeFrame_;
    }

    int kicks() const { return kicks_; }

private:
    static constexpr int kStrokeFrames = 12;
    int strokeFrame_ = 0;
    int kicks_ = 0;
};

/// A game in this process, with a note of each frame's length, of the scenes built, and of the draw calls on each
/// screen.
class TimedGame {
public:
    explicit TimedGame(bool drawn) : game_(launchIn(data_, drawn)), driver_(game_, Pacing{}) {
        scenes().onLoaded.subscribe(life_, [this](const std::string& scene) { builtScene_ = scene; });
        driver_.onFrameEnded = [this](double milliseconds) { noteFrame(milliseconds); };
        openScene(driver_, "Home");
    }

    Driver& driver() { return driver_; }
    /// What the frames from now on are counted under.
    void look(const std::string& screen) {
        if (!screen.empty()) progress(screen);
        screen_ = screen;
    }
    void say(const std::string& command) {
        const std::string answer = driver_.answer(command);
        if (answer.find(R"("ok":false)") != std::string::npos) refusals_.push_back(command + ": " + answer);
    }
    void refuse(std::string what) { refusals_.push_back(std::move(what)); }
    /// As a player would: once it can be tapped.
    void tap(const std::string& path) {
        constexpr int kGlances = 100;
        for (int glance = 0; glance < kGlances; ++glance) {
            if (driver_.answer("tap " + path).find(R"("ok":true)") != std::string::npos) return;
            driver_.runFor(0.1);
        }
        refusals_.push_back("tap " + path);
    }
    bool shows(const std::string& path) { return isShown(path); }
    /// An advert stops the game's frames, and scene changes with them, until it is closed.
    void passAds() {
        constexpr int kPatience = 60 * 10;
        for (int frame = 0; frame < kPatience && world().suspended(); ++frame) {
            if (isShown("Ad/Close")) driver_.answer("tap Ad/Close");
            driver_.runFrame();
        }
    }

    /// Frames from now on are kept, until `stopKeeping`.
    void keepFrames() { kept_.clear(), keeping_ = true; }
    std::vector<double> stopKeeping() {
        keeping_ = false;
        return std::move(kept_);
    }

    /// Plays the level, kicking whenever the ball is ready, for `seconds` of the game's time. Answers the kicks.
    int playLevel(int level, double seconds) {
        openLevel(driver_, level);
        Kicker kicker;
        constexpr int kIdlePatience = 60 * 8;
        int idle = 0;
        for (double frame = 0; frame < seconds * 60; ++frame) {
            const int kicks = kicker.kicks();
            kicker.beforeFrame();
            driver_.runFrame();
            idle = kicker.kicks() > kicks || playerCanKick() ? 0 : idle + 1;
            // Played out: the result, or an advert. Again from the map.
            if (idle == kIdlePatience) {
                passAds();
                openLevel(driver_, level);
                idle = 0;
            }
        }
        Input::reportRelease();
        return kicker.kicks();
    }

    /// The longest frame in which each scene was built.
    const std::map<std::string, double>& builds() const { return builds_; }
    const std::map<std::string, int>& drawCalls() const { return drawCalls_; }
    /// The longest frame on each screen in which no scene was built.
    const std::map<std::string, double>& slowest() const { return slowest_; }
    const std::vector<std::string>& refusals() const { return refusals_; }

private:
    void noteFrame(double milliseconds) {
        if (keeping_ && builtScene_.empty()) kept_.push_back(milliseconds);
        if (!builtScene_.empty()) {
            double& longest = builds_[builtScene_];
            longest = std::max(longest, milliseconds);
            builtScene_.clear();
        } else if (!screen_.empty()) {
            double& longest = slowest_[screen_];
            longest = std::max(longest, milliseconds);
        }
        const std::string& screen = screen_.empty() ? scenes().activeName() : screen_;
        int& most = drawCalls_[screen];
        most = std::max(most, game_.engine().drawStats().drawCalls);
    }

    ScratchFolder data_;
    Game game_;
    Driver driver_;
    Lifetime life_;
    std::string builtScene_;
    std::string screen_;
    bool keeping_ = false;
    std::vector<double> kept_;
    std::map<std::string, double> builds_;
    std::map<std::string, int> drawCalls_;
    std::map<std::string, double> slowest_;
    std::vector<std::string> refusals_;
};

/// Every main screen, as a player comes to it; the map and the pitch are played for a while, and their frames kept.
void tour(TimedGame& game, std::vector<double>& mapFrames, std::vector<double>& pitchFrames) {
    game.look("hub");
    game.say("until 2 shown DailyShot/Panel/Close");
    if (game.shows("DailyShot/Panel/Close")) game.tap("DailyShot/Panel/Close");
    game.say("wait 1");
    const std::pair<const char*, std::pair<const char*, const char*>> windows[] = {
        {"shop", {"Hub/Shortcuts/Shop", "Shop/Header/Close"}},
        {"wardrobe", {"Hub/Shortcuts/Wardrobe", "Vestuario/Panel/Close"}},
        {"settings", {"Economy/TopBar/Settings", "SettingsWindow/Panel/Close"}},
        {"world cup", {"Hub/WorldCup", "PanelSelectTeam/Column/Back"}},
    };
    for (const auto& [screen, buttons] : windows) {
        game.look(screen);
        game.tap(buttons.first);
        game.say("wait 1");
        game.tap(buttons.second);
        game.say("wait 0.5");
    }

    game.look("map");
    game.tap("Hub/Career");
    game.say("wait 1");
    game.keepFrames();
    game.say("wait 2");
    game.say("swipe 0.6 0.5 0.3 0.5 0.8");
    game.say("wait 1");
    game.say("swipe 0.6 0.5 0.8 0.5 0.3");
    game.say("wait 2");
    mapFrames = game.stopKeeping();

    game.look("level details");
    if (!game.shows("LevelDetails/Panel/Foot/Play")) game.tap(fmt::format("Level ({})", kTourLevel));
    game.say("wait 1");
    game.look("pitch");
    game.tap("LevelDetails/Panel/Foot/Play");
    game.say("wait 0.5");
    game.passAds();
    game.say("until 10 scene Level1");
    game.say("until 10 ready");
    game.keepFrames();
    game.playLevel(kTourLevel, 10);
    for (const int level : kHeavyLevels) game.playLevel(level, 20);
    pitchFrames = game.stopKeeping();

    game.look("pause");
    game.say("until 10 ready");
    game.tap("TopBar/Settings");
    game.say("wait 1");
    game.tap("Pause/Panel/GiveUp");
    game.look("");
    game.say("wait 0.5");
    game.passAds();
    game.say("until 10 scene Home");
    game.say("wait 1");
    if (game.shows("LevelDetails/Panel/Close")) game.tap("LevelDetails/Panel/Close");
    game.say("wait 0.5");
    game.look("online");
    game.tap("Tabs/Menu");
    game.tap("Hub/Online");
    game.say("wait 1");
    game.look("");
}

/// The scenes that the tour does not come to, then rounds of changes between all of them, over 200 changes. Answers
/// the resident memory after each round.
std::vector<double> changeScenes(TimedGame& game) {
    // "Level1" after "Home", where the level is chosen. The developers' "Testing" is not for players, who are sent
    // home from it.
    const std::vector<std::string> cycle = {
        "Home", "Level1", "LevelMundial", "GDPR", "ChallengeLevel", "Home + ChallengeMode", "LevelMundialOnline"};
    constexpr std::size_t kRounds = 29;
    constexpr double kShown = 0.1;
    std::vector<double> resident;
    progress("changing scenes");
    for (std::size_t change = 0; change < kRounds * cycle.size(); ++change) {
        const std::string& scene = cycle[change % cycle.size()];
        game.passAds();
        if (scene == "Level1") {
            // The level carrier, as the map fills it.
            if (const Ref<Object> map = world().find("Levels")) map->require<LevelSystem>().chooseLevel(kTourLevel);
            scenes().load(scene);
            game.driver().runFrame();
        } else {
            scenes().load(scene);
            game.driver().runFrame();
        }
        game.driver().runFor(kShown);
        if (scenes().activeName() != scene) game.refuse("change to " + scene + ": on " + scenes().activeName());
        if (change % cycle.size() == cycle.size() - 1) resident.push_back(residentMegabytes());
    }
    return resident;
}

void measureDrawn(Report& report) {
    const log::Capture quiet;
    TimedGame game{true};
    std::vector<double> mapFrames;
    std::vector<double> pitchFrames;
    tour(game, mapFrames, pitchFrames);
    const std::vector<double> resident = changeScenes(game);

    const auto& slowestBuild =
        *std::ranges::max_element(game.builds(), {}, [](const auto& each) { return each.second; });
    report.add({.what = fmt::format("slowest scene build ({})", slowestBuild.first),
                .measured = slowestBuild.second,
                .format = "{:.1f} ms",
                .limit = 150});
    for (const auto& [scene, milliseconds] : game.builds())
        report.note(fmt::format("build of \"{}\", slowest of its loads", scene),
                    fmt::format("{:.1f} ms", milliseconds));
    // A window that opens over a scene is built in the frame that shows it.
    const auto& slowestScreen =
        *std::ranges::max_element(game.slowest(), {}, [](const auto& each) { return each.second; });
    report.add({.what = fmt::format("slowest frame opening a screen ({})", slowestScreen.first),
                .measured = slowestScreen.second,
                .format = "{:.1f} ms",
                .limit = 150});
    for (const auto& [screen, milliseconds] : game.slowest())
        report.note(fmt::format("slowest other frame on {}", screen), fmt::format("{:.1f} ms", milliseconds));

    report.add({.what = "median frame on the pitch",
                .measured = percentile(pitchFrames, 0.5),
                .format = "{:.1f} ms",
                .limit = 20});
    report.note("frames on the pitch: count, 95th percentile",
                fmt::format("{}, {:.1f} ms", pitchFrames.size(), percentile(pitchFrames, 0.95)));
    report.add({.what = "median frame on the career map",
                .measured = percentile(mapFrames, 0.5),
                .format = "{:.1f} ms",
                .limit = 20});
    report.note("frames on the map: count, 95th percentile",
                fmt::format("{}, {:.1f} ms", mapFrames.size(), percentile(mapFrames, 0.95)));

    const auto& busiest = *std::ranges::max_element(game.drawCalls(), {}, [](const auto& each) { return each.second; });
    report.add({.what = fmt::format("most draw calls on a screen ({})", busiest.first),
                .measured = static_cast<double>(busiest.second),
                .format = "{:.0f}",
                .limit = 100});
    for (const auto& [screen, calls] : game.drawCalls())
        report.note(fmt::format("draw calls on {}", screen), std::to_string(calls));

    // Caches fill over the first rounds.
    constexpr std::size_t kSettled = 3;
    report.add(
        {.what = "most resident memory", .measured = peakMegabytes(getpid()), .format = "{:.0f} MB", .limit = 200});
    report.add({.what = fmt::format("growth from round {} to round {} of scene changes", kSettled, resident.size()),
                .measured = resident.back() - resident[kSettled - 1],
                .format = "{:.1f} MB",
                .limit = 2});
    report.note(fmt::format("resident after rounds 1, {}, {} and {} of {} changes", kSettled, resident.size() / 2,
                            resident.size(), resident.size() * 7),
                fmt::format("{:.1f}, {:.1f}, {:.1f}, {:.1f} MB", resident[0], resident[kSettled - 1],
                            resident[resident.size() / 2 - 1], resident.back()));
    for (const std::string& refusal : game.refusals()) report.note("refused", refusal);
    report.note("hooks that failed", std::to_string(faultCount()));
}

void measureHeadless(Report& report) {
    const log::Capture quiet;
    progress("without drawing");
    TimedGame game{false};
    constexpr double kGameSeconds = 120;
    const double began = steadyMilliseconds();
    const int kicks = game.playLevel(kHeavyLevels.front(), kGameSeconds);
    const double wallSeconds = (steadyMilliseconds() - began) / 1000;
    report.add({.what = "speed without drawing, times real time",
                .measured = kGameSeconds / wallSeconds,
                .format = "{:.0f}x",
                .limit = 100,
                .limitIsMost = false});
    report.note("without drawing",
                fmt::format("{} kicks in {:.0f} s of play, in {:.2f} s", kicks, kGameSeconds, wallSeconds));
}

} // namespace

void measureInProcess(Report& report) {
    measureDrawn(report);
    measureHeadless(report);
}

} // namespace tc
