/*
 * Starts the game on a virtual clock and answers commands from standard input, one line each,
 * until the input ends. The flags are gathered into `launch` and `pacing`; then the game is
 * created, the extra scenes are defined and the `Driver` takes over. The exit code tells whether
 * any fault was counted on the way.
 */
#include "Driver.h"
#include "GameView.h"
#include "KitSheet.h"
#include "PitchView.h"
#include "PracticePitch.h"

#include "app/CommandLine.h"
#include "app/GameFlags.h"
#include "app/UtcFlag.h"
#include "engine/core/Fault.h"

#include <iostream>

namespace {

using namespace tc;

/// For a run in which a hook failed, though play went on.
constexpr int kFaultExit = 3;

} // namespace

int main(int argc, char** argv) {
    CommandLine commandLine{"playtest", "The real game on a virtual clock, played by commands from standard input."};
    GameFlags flags;
    LaunchOptions launch{.language = "English", .virtualClock = true};
    Pacing pacing;
    int seed = 1;
    // Zero stands for "no level asked for"; the flag itself accepts only 1 to 1000.
    int level = 0;
    std::string now = "2030-01-01T12:00:00Z";
    std::string scene;
    std::string mixFile;

    flags.addTo(commandLine);
    commandLine.number("--seed", seed, 0, std::numeric_limits<int>::max(), "Seeds the game's generator");
    commandLine.number("--fps", pacing.framesPerSecond, 1, 60, "Frames per second");
    commandLine.text("--now", "TIME", now, "The network time and the device's clock at the start");
    commandLine.text("--language", "NAME", launch.language, "The system language");
    commandLine.flag("--offline", launch.offline, "Start without a network");
    commandLine.flag("--realtime", pacing.byWallClock, "Pace the frames by the wall clock");
    commandLine.text("--scene", "NAME", scene, "Start up, and then open this scene");
    commandLine.number("--level", level, 1, 1000, "Start up, and then open this career level");
    commandLine.text("--listen", "FILE", mixFile,
                     "Hear the game through a loopback and write its mix to this WAV file");

    // The body runs with the flags already parsed into the locals above, which it captures by
    // reference.
    return commandLine.run(argc, argv, [&] {
        if (flags.dataFolder.empty()) throw FatalError{"--data-dir is required"};
        launch.realTime = pacing.byWallClock;
        launch.settings = flags.toSettings();
        // The flag's range starts at 0, so the cast never meets a negative seed.
        launch.engine = {.seed = static_cast<std::uint64_t>(seed),
                         .utc = static_cast<double>(parseUtcFlag("--now", now)),
                         .audio = mixFile.empty() ? AudioOutput::Silent : AudioOutput::Loopback};
        {
            // The inner block ends the `Driver` first and then the `Game`, both before
            // `faultCount` is read, so faults during shutdown count as well.
            Game game{launch};
            // Scenes have to be defined before `openScene`, as `--scene` may name one of them.
            scenes().define("Kit", buildKitSheet);
            definePracticePitches(scenes());
            watchVerdicts();
            Driver driver{game, pacing, mixFile};
            if (!scene.empty()) openScene(driver, scene);
            // With both flags given, the scene is opened first and the level after it.
            if (level > 0) openLevel(driver, level);
            for (std::string line; std::getline(std::cin, line);) {
                // `std::endl` flushes, so a program that waits for each answer before sending its
                // next command isn't left hanging. Empty lines get no answer.
                if (!line.empty()) std::cout << driver.answer(line) << std::endl;
            }
        }
        return faultCount() == 0 ? 0 : kFaultExit;
    });
}
