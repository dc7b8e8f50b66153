#include "app/Online.h"

#include "app/Game.h"
#include "engine/core/Fault.h"
#include "platform/device/Device.h"
#include "platform/network/Url.h"

#include <fmt/core.h>

#include <random>

namespace tc {

namespace {

using namespace std::chrono_literals;

// How long a frame of the virtual clock waits for an answer. Our own server always gives one; another may hang.
constexpr auto kLocalFrameWait = 30s;
constexpr auto kRemoteFrameWait = 3s;

/// The guest name shows the identifier's beginning, so a replayed game needs the same one.
std::string deviceIdOfSeed(std::uint64_t seed) {
    std::mt19937_64 generator{seed};
    std::string id;
    for (int i = 0; i < 4; ++i) id += fmt::format("{:016x}", generator());
    return id;
}

} // namespace

Online::Online(const LaunchOptions& launch) : services_(optionsFor(launch)) {}

OnlineOptions Online::optionsFor(const LaunchOptions& launch) {
    const Settings& chosen = launch.settings;
    const bool inStep = launch.virtualClock && !launch.realTime;
    OnlineOptions options{.network = {.allowPlainHttp = chosen.allowPlainHttp,
                                      .trustedCertificate = chosen.trustedCertificate,
                                      .loopbackOnly = launch.virtualClock}};

    if (chosen.serverUrl.empty()) {
        localServer_.emplace(device().dataFile("server.db"), launch.virtualClock);
        options.network.serverUrl = [this] { return localServer_->url(); };
        if (inStep) options.network.frameWait = kLocalFrameWait;
        if (launch.virtualClock) options.firstDeviceId = deviceIdOfSeed(launch.engine.seed);
        return options;
    }

    const std::string url = chosen.serverUrl.substr(0, chosen.serverUrl.find_last_not_of('/') + 1);
    const std::optional<Url> parsed = Url::parse(url);
    if (!parsed) throw FatalError{fmt::format("The server \"{}\" is not an address", chosen.serverUrl)};
    options.network.serverUrl = [url] { return url; };
    options.network.roomsPort = chosen.roomsPort;
    if (inStep) options.network.frameWait = kRemoteFrameWait;
    // Each host gets secrets of its own, so that none can pose as the player to another.
    options.host = parsed->host;
    return options;
}

} // namespace tc
