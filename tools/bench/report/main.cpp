// Measures what the game must meet with software drawing at 540x960, prints each figure beside its limit, and exits
// with 1 if any misses. It opens a display of its own, so it needs no screen.
#include "../Samples.h"
#include "Figures.h"

#include "client/ChildProcess.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace {

using namespace tc;

std::string machine() {
    std::ifstream cpus{"/proc/cpuinfo"};
    std::string model;
    int cores = 0;
    for (std::string line; std::getline(cpus, line);) {
        if (!line.starts_with("model name")) continue;
        ++cores;
        model = line.substr(line.find(':') + 2);
    }
    return fmt::format("{}, {} cores", model, cores);
}

double startedAt = steadyMilliseconds();

/// Other work slows every figure here: the report says how busy the machine was.
std::string load() {
    std::ifstream averages{"/proc/loadavg"};
    std::string minute;
    averages >> minute;
    return minute;
}

void print(const Report& report) {
    fmt::print("{:<52} {:>10} {:>16}\n", "", "measured", "limit");
    for (const Figure& figure : report.figures) {
        const std::string measured = fmt::format(fmt::runtime(figure.format), figure.measured);
        const std::string limit =
            (figure.limitIsMost ? "at most " : "at least ") + fmt::format(fmt::runtime(figure.format), figure.limit);
        fmt::print("{:<52} {:>10} {:>16}  {}\n", figure.what, measured, limit, figure.passes() ? "pass" : "MISS");
    }
    fmt::print("\n");
    for (const Detail& detail : report.details) fmt::print("  {:<58} {}\n", detail.what, detail.shown);
}

} // namespace

void tc::progress(const std::string& stage) {
    fmt::print(stderr, "{:6.1f} s  {}\n", (steadyMilliseconds() - startedAt) / 1000, stage);
}

int main() {
    try {
        // Mesa's software drawing in a display of our own, as on a machine with no graphics card.
        ChildProcess display{{"Xvfb", "-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"}};
        const std::optional<std::string> number = display.readLine();
        if (!number) throw std::runtime_error{"Xvfb did not start: " + display.log()};
        setenv("DISPLAY", (':' + *number).c_str(), 1);
        unsetenv("SDL_VIDEODRIVER");
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);

        fmt::print("Top Corner at 540x960, drawn by Mesa's llvmpipe on {}\n", machine());
        const std::string loadBefore = load();
        Report report;
        measureLaunches(report);
        measureInProcess(report);
        fmt::print("Load average over a minute: {} before, {} after\n\n", loadBefore, load());
        print(report);
        return std::ranges::all_of(report.figures, &Figure::passes) ? 0 : 1;
    } catch (const std::exception& problem) {
        fmt::print(stderr, "bench_report: {}\n", problem.what());
        return 2;
    }
}
