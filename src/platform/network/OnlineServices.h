// Owns what stands behind `backend()`, `rooms()`, `social()`, `games()` and `web()`. There is one at a time, made
// after the engine and the device. Nothing in it starts a thread or touches a file until it is first used.
#pragma once

#include "platform/network/NetworkOptions.h"

#include <memory>

namespace tc {

struct OnlineOptions {
    NetworkOptions network;
    /// Names the files of the data folder that hold the device's secrets for this server.
    std::string host = "own-server";
    /// The device identifier to take if there is none yet; empty for a random one.
    std::string firstDeviceId = {};
};

class OnlineServices {
public:
    /// With no options there is no server, and every call fails.
    explicit OnlineServices(const OnlineOptions& options = {});
    /// The last uploads get a few seconds to finish.
    ~OnlineServices();
    OnlineServices(const OnlineServices&) = delete;
    OnlineServices& operator=(const OnlineServices&) = delete;

    struct Parts;

private:
    std::unique_ptr<Parts> parts_;
};

} // namespace tc
