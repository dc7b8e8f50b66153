/*
 * Layers the settings: built-in defaults or a settings file first, then each flag that isn't empty
 * on top.
 */
#include "app/GameFlags.h"

#include "app/CommandLine.h"
#include "engine/core/Fault.h"

#include <fmt/core.h>

namespace tc {

void GameFlags::addTo(CommandLine& commandLine) {
    commandLine.text("--data-dir", "DIR", dataFolder, "Where the save file and the preferences are kept");
    commandLine.text("--size", "WxH", size, "The screen's size in pixels, such as 540x960");
    commandLine.text("--settings", "FILE", settingsFile, "A settings file; see content/settings.toml");
    commandLine.text("--server", "URL", server, "The server for accounts and online matches");
}

Settings GameFlags::toSettings() const {
    Settings chosen = settingsFile.empty() ? Settings{} : readSettings(settingsFile);
    if (!dataFolder.empty()) chosen.dataFolder = dataFolder;
    if (!server.empty()) chosen.serverUrl = server;
    // `chosen` keeps the window size it had when the flag is absent; text that doesn't parse stops
    // the launch.
    if (!size.empty()) {
        const auto parsed = parseSize(size);
        if (!parsed) throw FatalError{fmt::format("--size: \"{}\" is not a size such as 540x960", size)};
        chosen.windowSize = *parsed;
    }
    if (!chosen.serverUrl.empty() && !chosen.serverUrl.starts_with("http://") &&
        !chosen.serverUrl.starts_with("https://")) {
        throw FatalError{fmt::format("The server \"{}\" must begin with http:// or https://", chosen.serverUrl)};
    }
    return chosen;
}

} // namespace tc
