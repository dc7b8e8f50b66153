/*
 * Starts the game in a window with sound, a random seed and the current time.
 */
#include "app/CommandLine.h"
#include "app/Game.h"
#include "app/GameFlags.h"
#include "engine/Display.h"
#include "engine/core/Fault.h"

#include <chrono>
#include <random>

int main(int argc, char** argv) {
    using namespace tc;

    CommandLine commandLine{"topcorner", "Top Corner: swipe to shoot."};
    GameFlags flags;
    flags.addTo(commandLine);

    return commandLine.run(argc, argv, [&] {
        // An explicit `--settings` wins over the user's own file; with neither, the path stays
        // empty and the defaults apply.
        if (flags.settingsFile.empty()) flags.settingsFile = usersSettingsFile().value_or("");
        const std::chrono::duration<double> utc = std::chrono::system_clock::now().time_since_epoch();
        try {
            // `toSettings` is called inside the `try`, so a bad size or server address also
            // reaches the error window.
            Game game{{.settings = flags.toSettings(),
                       .engine = {.seed = std::random_device{}(),
                                  .utc = utc.count(),
                                  .audio = AudioOutput::Speakers,
                                  .windowTitle = "Top Corner"}}};
            game.engine().runWindow();
        } catch (const FatalError& problem) {
            showErrorWindow("Top Corner", problem.what());
            // Rethrown so that `run` still prints the reason and returns 1.
            throw;
        }
        return 0;
    });
}
