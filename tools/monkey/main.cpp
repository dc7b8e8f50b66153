// Lets a careless player loose on the whole game, and prints what it broke.
//
//     build/bin/monkey [--seed N] [--actions N] [--rich] [--verbose]
#include "monkey/Monkey.h"

#include <fmt/core.h>

#include <cstring>
#include <string>

// Exits with 0 when nothing broke, 1 when there were faults and 2 for a command line it does not
// understand, so a script can tell a bad call from a bad game.
int main(int argc, char** argv) {
    tc::MonkeyRun run;
    for (int at = 1; at < argc; ++at) {
        // An option that lacks its value, such as a last "--seed", matches no branch and ends in
        // the usage text.
        const bool hasValue = at + 1 < argc;
        if (!std::strcmp(argv[at], "--seed") && hasValue) {
            // Moving on inside the branch skips the value, so the loop does not take it for an
            // option.
            run.seed = static_cast<std::uint32_t>(std::stoul(argv[++at]));
        } else if (!std::strcmp(argv[at], "--actions") && hasValue) {
            run.actions = std::stoi(argv[++at]);
        } else if (!std::strcmp(argv[at], "--rich")) {
            run.richSave = true;
        } else if (!std::strcmp(argv[at], "--verbose")) {
            run.verbose = true;
        } else {
            fmt::print(stderr, "usage: monkey [--seed N] [--actions N] [--rich] [--verbose]\n");
            return 2;
        }
    }
    const tc::MonkeyReport report = tc::runMonkey(run);
    fmt::print("seed {}: {} actions, {} taps, {} swipes, {} restarts, scenes:", run.seed, report.actions, report.taps,
               report.swipes, report.restarts);
    for (const std::string& scene : report.scenes) fmt::print(" {}", scene);
    fmt::print("\n");
    for (const std::string& fault : report.faults) fmt::print("FAULT {}\n", fault);
    return report.faults.empty() ? 0 : 1;
}
