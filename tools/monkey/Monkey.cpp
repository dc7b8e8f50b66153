/*
 * Plays the game at random through Playtest until the asked number of actions is done or a fault
 * turns up. Each step() fetches the screen and the state, checks them, picks one action by a roll,
 * sends it and reads the new part of the log. The checks end in fault(), which fills
 * report_.faults, and play() and restart() look at that list to decide whether to go on. One
 * generator seeded from the run makes all the draws, so a seed repeats its choices as long as the
 * game answers alike. The data folder stays the same across restarts, which lets balances be
 * compared over them.
 */
#include "monkey/Monkey.h"

#include "client/Playtest.h"
#include "client/ScratchFolder.h"
#include "game/core/SaveFile.h"

#include <algorithm>
#include <array>
#include <deque>
#include <map>
#include <memory>
#include <random>

namespace tc {

namespace {

/// Lines of the game's log that say something went wrong.
constexpr const char* kComplaints[] = {"Fault in", "Could not load", "runtime error:", "Sanitizer"};

// Keys of the state's player object. checkBalances() converts each to a number without asking
// first, so each must be there once the player is loaded.
constexpr std::array<const char*, 4> kBalances{"coins", "diamonds", "hearts", "superShots"};

void writeRichSave(const ScratchFolder& data) {
    constexpr int kLevelsPassed = 20;
    SaveClass save;
    // With 20 levels passed there are 21 entries, while the total below counts 20 levels: 60
    // stars.
    save.passedLevelsStars = {std::vector<int>(kLevelsPassed + 1, 3)};
    save.passedLevelsSkillLevel = {std::vector<int>(kLevelsPassed + 1)};
    save.savedAllStars = kLevelsPassed * 3;
    save.currMission = 1;
    save.coins = 50000;
    save.diamonds = 2000;
    save.superShots = 30;
    data.write(std::string{kSaveFileName}, encodeSave(save));
}

// Good for one play(): the action count starts anew there, but the faults, the tap counts and the
// remembered actions do not.
class Monkey {
public:
    explicit Monkey(const MonkeyRun& run) : run_(run), random_(run.seed) {
        // The save has to be in the folder before start(), because the game is given that folder
        // when it is launched.
        if (run.richSave) writeRichSave(data_);
        start();
    }

    MonkeyReport play() {
        // The loop counts in the report itself, so that fault() can name the current action. A
        // fault during action 7 is told as action 7, and the report then ends with 8 actions,
        // because the count rises before the condition is looked at again.
        for (report_.actions = 0; report_.actions < run_.actions && report_.faults.empty(); ++report_.actions) {
            step();
        }
        // The last game is closed in the ordinary way, so its exit code and the end of its log can
        // still add a fault.
        if (report_.faults.empty()) stop(false);
        return report_;
    }

private:
    void start() {
        game_ = std::make_unique<Playtest>(data_.path());
        // The offset belongs to the log of one game, so a new game is read from its beginning.
        logChecked_ = 0;
    }

    /// Closes the game, or cuts its power, and looks at how it ended.
    void stop(bool cut) {
        // A game that is no longer running has no exit code to ask for here.
        if (!game_->running()) return;
        // A power cut has no meaningful exit code, so neither that nor the log is looked at.
        if (cut) {
            game_->kill();
            return;
        }
        const int code = game_->quit();
        if (code != 0) fault(fmt::format("the game ended with code {}", code));
        readLog();
    }

    void restart(bool cut) {
        // What the player last saw is what the next run must start from, at the least.
        beforeRestart_ = lastBalances_;
        // After a fault in closing, no new game is started and play() ends with the next look at
        // its condition. If a restart follows another before the player has loaded, lastBalances_
        // has not changed, so the same floor still holds.
        stop(cut);
        if (!report_.faults.empty()) return;
        ++report_.restarts;
        start();
    }

    void step() {
        Json screen;
        Json state;
        try {
            screen = game_->run("ui");
            state = game_->state();
        } catch (const std::runtime_error& problem) {
            return lost(problem.what());
        }
        // The scene is noted first, because the faults told below name it.
        note(state["scene"]);
        checkBalances(state["player"]);
        if (!report_.faults.empty()) return;

        std::vector<std::string> tappable;
        for (const Json& button : screen["buttons"]) {
            if (button["tappable"] == true) tappable.push_back(button["path"]);
        }
        // With a limit of 0 seconds the driver runs no frame and only says whether the ball can be
        // kicked now.
        const bool canKick = game_->ask("until 0 ready")["ok"] == true;
        // One tappable button or one ball to kick sets the count back to 0. Waiting and restarting
        // do not.
        stuck_ = tappable.empty() && !canKick ? stuck_ + 1 : 0;
        // Compared for equality, so a streak is told once, when it reaches the limit.
        if (stuck_ == run_.deadEnd) fault(fmt::format("{} offers nothing to tap for {} actions", scene_, stuck_));

        // One roll from 0 to 99 chooses the action. With a ball to kick, 0 to 59 swipes and 60 to
        // 84 taps; without one, 0 to 84 all tap. The rest is 4 in 100 for back, 4 for the network,
        // 3 for the background, 2 for a long wait and 1 each for a restart and a power cut.
        const int roll = std::uniform_int_distribution{0, 99}(random_);
        std::string action;
        if (canKick && roll < 60) {
            action = swipe(state);
            ++report_.swipes;
        } else if (roll < 85) {
            // With nothing to tap, a player waits for the screen to move on.
            action = tappable.empty() ? "wait 1" : "tap " + pickButton(tappable);
            report_.taps += !tappable.empty();
        } else if (roll < 89) {
            action = "key back";
        } else if (roll < 92) {
            action = fmt::format("background {}", std::uniform_int_distribution{1, 120}(random_));
        } else if (roll < 96) {
            // Only the wish is kept here, and it is not set back when a new game starts.
            online_ = !online_;
            action = online_ ? "network on" : "network off";
        } else if (roll < 98) {
            action = "wait 5";
        } else if (roll < 99) {
            remember("restart");
            return restart(false);
        } else {
            remember("power cut");
            return restart(true);
        }
        // Remembered before it is sent, so that an action which brings the game down is the last
        // one in the fault's list.
        remember(action);
        try {
            game_->ask(action);
            // A pause of random length lets the action take effect, and catches the game at
            // different moments of its animations.
            game_->run("wait {}", std::uniform_real_distribution{0.2, 2.0}(random_));
        } catch (const std::runtime_error& problem) {
            return lost(problem.what());
        }
        readLog();
    }

    /// Any button, but rather one tapped less often, so that the monkey wanders further than the shop.
    std::string pickButton(const std::vector<std::string>& paths) {
        std::vector<double> weights;
        // A button tapped 3 times weighs 1/4 against 1 for a fresh one, so of these two the fresh
        // one is picked 4 times in 5. The weight never reaches 0, so no button is ruled out.
        for (const std::string& path : paths) weights.push_back(1.0 / (1 + tapped_[path]));
        const std::string& path =
            paths[std::discrete_distribution<std::size_t>{weights.begin(), weights.end()}(random_)];
        ++tapped_[path];
        return path;
    }

    std::string swipe(const Json& state) {
        // The ball's place in the world is projected to fractions of the screen, which is the unit
        // that the swipe command takes.
        const Json& ball = state["ball"]["position"];
        const Json at =
            game_->run("project {} {} {}", ball[0].get<float>(), ball[1].get<float>(), ball[2].get<float>());
        const float x = at["point"][0];
        const float y = at["point"][1];
        std::uniform_real_distribution<float> across{0.1F, 0.9F};
        std::uniform_real_distribution<float> up{0.45F, 0.95F};
        // Each draw that shapes the path has its own statement, which fixes their order; as
        // arguments of one call they could be drawn in any order.
        const float bend = std::uniform_real_distribution<float>{-0.1F, 0.1F}(random_);
        const float toX = across(random_);
        const float toY = up(random_);
        // A duration and three points. The middle one lies halfway, moved sideways by the bend:
        // from x 0.5 to 0.7 with a bend of 0.1 it is at 0.7, which curves the path.
        return fmt::format("swipe {} {} {} {} {} {} {}", std::uniform_real_distribution{0.1, 0.4}(random_), x, y,
                           (x + toX) / 2 + bend, (y + toY) / 2, toX, toY);
    }

    void checkBalances(const Json& player) {
        // Returning here leaves beforeRestart_ waiting, so the comparison is made at the first
        // look that has a player.
        if (!player.is_object()) return; // Not loaded yet.
        for (const char* balance : kBalances) {
            if (player[balance].get<double>() < 0) {
                fault(fmt::format("{} fell to {} in {}", balance, player[balance].dump(), scene_));
            }
        }
        // The first look after a restart is at the state as read from the disk, before any window could change it.
        if (beforeRestart_.is_object()) {
            for (const char* balance : kBalances) {
                const double before = beforeRestart_[balance];
                const double after = player[balance];
                if (after < before)
                    fault(fmt::format("{} went from {} to {} across a restart", balance, before, after));
            }
            // Compared once only: later in the same game a balance may fall because the monkey
            // spends it.
            beforeRestart_ = nullptr;
        }
        lastBalances_ = player;
    }

    /// The game stopped answering: a crash, unless the player closed it.
    void lost(const std::string& problem) {
        // The words are those with which Driver::answer() refuses commands once the game has asked
        // to quit. The back key can lead there, so it counts as a restart and not as a fault.
        const bool closedByPlayer = problem.find("the game has quit") != std::string::npos;
        if (game_->running() && !closedByPlayer) return fault(problem);
        restart(false);
    }

    void readLog() {
        const std::string log = game_->log();
        for (const char* complaint : kComplaints) {
            // The search starts where the last read ended, so an old complaint is not told twice.
            // Of each kind, the first in the new part is told.
            const std::size_t at = log.find(complaint, logChecked_);
            if (at == std::string::npos) continue;
            // A sanitizer says what it saw in the lines before its last word: keep a few of them.
            std::size_t from = at;
            // The first turn goes back to the start of the complaint's own line and the other
            // three add a line each. In "a, b, c, d, Fault in x", one to a line, the text kept
            // begins at b. It does not go back past what was already read.
            for (int line = 0; line < 4 && from > logChecked_; ++line) {
                const std::size_t newline = log.rfind('\n', from - 1);
                from = newline == std::string::npos || newline < logChecked_ ? logChecked_ : newline;
            }
            // Here from stands on a newline, which is stepped over; at logChecked_ there is none
            // to skip.
            if (from > logChecked_) ++from;
            // If no newline follows, the length comes out larger than what is left and substr
            // stops at the end of the log.
            fault(log.substr(from, log.find('\n', at) - from));
        }
        logChecked_ = log.size();
    }

    void note(const std::string& scene) {
        scene_ = scene;
        // Scenes are kept once each, in the order in which they were first seen.
        if (std::ranges::find(report_.scenes, scene) == report_.scenes.end()) report_.scenes.push_back(scene);
    }

    void remember(const std::string& action) {
        if (run_.verbose) fmt::print("{:6} {:14} {}\n", report_.actions, scene_, action);
        constexpr std::size_t kRemembered = 12;
        recent_.push_back(scene_ + ": " + action);
        if (recent_.size() > kRemembered) recent_.pop_front();
    }

    void fault(const std::string& what) {
        // The seed, the kind of save and the action number are what is needed to run the same
        // choices again.
        std::string told = fmt::format("seed {}, action {}{}: {}\n  after:", run_.seed, report_.actions,
                                       run_.richSave ? " from a rich save" : "", what);
        for (const std::string& action : recent_) told += "\n    " + action;
        report_.faults.push_back(told);
    }

    MonkeyRun run_;
    std::mt19937 random_;
    ScratchFolder data_;
    // Declared after data_, so the game is destroyed before the folder that it plays in.
    std::unique_ptr<Playtest> game_;
    std::size_t logChecked_ = 0;
    MonkeyReport report_;
    std::string scene_;
    std::deque<std::string> recent_;
    std::map<std::string, int> tapped_;
    /// The balances that the last look found, and those that the look after a restart must find at least.
    Json lastBalances_;
    Json beforeRestart_;
    int stuck_ = 0;
    bool online_ = true;
};

} // namespace

// The Monkey lives only for this expression. The report is returned by value, so it outlasts the
// game and the folder.
MonkeyReport runMonkey(const MonkeyRun& run) { return Monkey{run}.play(); }

} // namespace tc
