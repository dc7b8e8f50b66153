/*
 * Measures the game from outside, as a child process: how soon it shows a frame, then how much CPU
 * time it takes and how many frames it shows with its window mapped, unmapped and mapped again.
 * LaunchedGame preloads a library that appends one timestamp per presented frame to a scratch
 * file, and both the first-frame time and the frame counts are read back from that file. CPU time
 * comes from schedule() for the game's process id. Results go to the Report, either as figures
 * with a limit or as notes without one.
 */
#include "../Samples.h"
#include "Figures.h"

#include "client/ChildProcess.h"
#include "client/ScratchFolder.h"

#include <fmt/core.h>

#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <thread>

namespace tc {

namespace {

using namespace std::chrono_literals;

/// The game program with the frame clock in front of SDL, on a new player's data folder.
class LaunchedGame {
public:
    LaunchedGame() {
        settings_.write("settings.toml", "");
        // The child takes its environment from this process when it is spawned, so both variables
        // are set just before that and removed right after. Left in place, LD_PRELOAD would also
        // load the frame clock into later children such as xdotool.
        setenv("TOPCORNER_FRAME_CLOCK", clock_.file("frames").c_str(), 1);
        setenv("LD_PRELOAD", siblingProgram("libframe_clock.so").c_str(), 1);
        // Read before the spawn, so that the time to start the process counts towards the first
        // frame. frames() subtracts it from CLOCK_MONOTONIC stamps, so both must come from the
        // same clock.
        launched_ = steadyMilliseconds();
        game_ = std::make_unique<ChildProcess>(
            std::vector<std::string>{siblingProgram("topcorner"), "--data-dir", data_.path(), "--settings",
                                     settings_.file("settings.toml"), "--size", "540x960"});
        unsetenv("LD_PRELOAD");
        unsetenv("TOPCORNER_FRAME_CLOCK");
    }

    ~LaunchedGame() {
        // finish() waits with no time limit, so the game has to end on this signal.
        game_->signal(SIGTERM);
        game_->finish();
    }

    LaunchedGame(const LaunchedGame&) = delete;
    LaunchedGame& operator=(const LaunchedGame&) = delete;

    /// Each frame presented so far, in milliseconds since the launch.
    std::vector<double> frames() const {
        const std::string written = clock_.read("frames");
        // The division drops a stamp that is only partly there: 20 bytes give 2 times, and an
        // empty file gives none.
        std::vector<double> times(written.size() / sizeof(std::int64_t));
        for (std::size_t at = 0; at < times.size(); ++at) {
            std::int64_t nanoseconds = 0;
            written.copy(reinterpret_cast<char*>(&nanoseconds), sizeof nanoseconds, at * sizeof nanoseconds);
            // A stamp of 5,250,000,000 ns with a launch at 5,000 ms gives 250 ms.
            times[at] = static_cast<double>(nanoseconds) / 1e6 - launched_;
        }
        return times;
    }

    /// Milliseconds from the launch to the first frame.
    double awaitFirstFrame() const {
        // The sleeps alone add up to 10 s before this gives up. The answer is the stamp in the
        // file, not the moment of looking, so the half-millisecond steps add no error to it.
        for (int tries = 0; tries < 20'000; ++tries) {
            if (const auto shown = frames(); !shown.empty()) return shown.front();
            if (!game_->running()) break;
            std::this_thread::sleep_for(500us);
        }
        throw std::runtime_error{"the game showed no frame: " + game_->log()};
    }

    int pid() const { return game_->pid(); }

private:
    // The folders are declared before game_, so they are destroyed after it and outlive the
    // process that uses them.
    ScratchFolder data_;
    ScratchFolder settings_;
    ScratchFolder clock_;
    double launched_ = 0;
    std::unique_ptr<ChildProcess> game_;
};

/// What a tool prints, up to its first line.
std::string firstLine(const std::vector<std::string>& command) {
    ChildProcess tool{command};
    std::string line = tool.readLine().value_or("");
    // Waiting for the exit means that the command is over when the caller goes on, even if it
    // printed nothing and the line is empty.
    tool.finish();
    return line;
}

struct Stretch {
    double cpuShare = 0;
    int frames = 0;
};

/// How much of one core the game takes, and how many frames it shows, in the next `length`.
Stretch watch(const LaunchedGame& game, std::chrono::milliseconds length) {
    const double began = steadyMilliseconds();
    const double ranBefore = schedule(game.pid()).runMilliseconds;
    const std::size_t framesBefore = game.frames().size();
    std::this_thread::sleep_for(length);
    const double ran = schedule(game.pid()).runMilliseconds - ranBefore;
    // Divides by the time that really passed, as a sleep can overrun: 60 ms of running in 3,000 ms
    // is a share of 0.02.
    return {.cpuShare = ran / (steadyMilliseconds() - began),
            .frames = static_cast<int>(game.frames().size() - framesBefore)};
}

void measureFirstFrame(Report& report) {
    constexpr int kLaunches = 5;
    std::vector<double> firsts;
    for (int launch = 0; launch < kLaunches; ++launch) {
        const LaunchedGame game;
        // Turned into seconds, the unit of the limit below: 312 ms is kept as 0.312.
        firsts.push_back(game.awaitFirstFrame() / 1000);
    }
    report.add({.what = fmt::format("first frame after launch, median of {}", kLaunches),
                .measured = percentile(firsts, 0.5),
                .format = "{:.3f} s",
                .limit = 0.4});
    report.note("first frame after launch, slowest", fmt::format("{:.3f} s", std::ranges::max(firsts)));
}

void measureBackground(Report& report) {
    progress("the game in the background");
    const LaunchedGame game;
    game.awaitFirstFrame();
    // Past the splash, to the consent that a new player is asked for first.
    std::this_thread::sleep_for(4s);
    const Stretch shown = watch(game, 3s);

    // With --sync the search waits until the process has a window. The id is kept, because the
    // same window is mapped again later.
    const std::string window = firstLine({"xdotool", "search", "--sync", "--pid", std::to_string(game.pid())});
    // A window manager unmaps a window to minimise it.
    firstLine({"xdotool", "windowunmap", "--sync", window});
    // Keeps the work of going into the background out of the measured stretch.
    std::this_thread::sleep_for(1s);
    const Stretch hidden = watch(game, 5s);
    firstLine({"xdotool", "windowmap", "--sync", window});
    const Stretch back = watch(game, 1s);

    report.add({.what = "CPU in the background, share of one core",
                .measured = hidden.cpuShare * 100,
                .format = "{:.2f} %",
                .limit = 1});
    report.note("CPU in the foreground, share of one core", fmt::format("{:.1f} %", shown.cpuShare * 100));
    // The divisors are the lengths of the watches above in seconds and must change with them: 180
    // frames in 3 s are 60 a second. The last watch takes 1 s, so its count is already a rate.
    report.note("frames a second: foreground, background, back again",
                fmt::format("{:.0f}, {:.1f}, {}", shown.frames / 3.0, hidden.frames / 5.0, back.frames));
}

} // namespace

void measureLaunches(Report& report) {
    progress("launching the game");
    measureFirstFrame(report);
    measureBackground(report);
}

} // namespace tc
