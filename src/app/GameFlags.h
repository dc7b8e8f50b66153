#pragma once

#include "platform/Settings.h"

namespace tc {

class CommandLine;

/// The flags that the game and the playtest driver share.
struct GameFlags {
    std::string dataFolder;
    std::string size;
    std::string settingsFile;
    std::string server;

    void addTo(CommandLine& commandLine);
    /// The settings file's values, overridden by the flags.
    Settings toSettings() const;
};

} // namespace tc
