// The game's online services, pointed at the server of the settings or else at one of its own.
#pragma once

#include "app/LocalServer.h"
#include "platform/network/OnlineServices.h"

#include <optional>

namespace tc {

struct LaunchOptions;

class Online {
public:
    explicit Online(const LaunchOptions& launch);

private:
    OnlineOptions optionsFor(const LaunchOptions& launch);

    /// First, so that it outlives the last upload.
    std::optional<LocalServer> localServer_;
    OnlineServices services_;
};

} // namespace tc
