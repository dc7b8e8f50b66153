/*
 * Starts a server on the first request for its address and hands it a calendar that follows the
 * engine on a virtual clock.
 */
#include "app/LocalServer.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Time.h"
#include "platform/device/Files.h"
#include "server/Server.h"

namespace tc {

namespace {

std::int64_t engineTime() { return static_cast<std::int64_t>(Time::deviceUtc()); }

/// The save file holds the progress too, so a new database costs the player less than having none.
std::unique_ptr<Server> startAfreshIfDamaged(const ServerOptions& options) {
    try {
        return std::make_unique<Server>(options);
    } catch (const DamagedDatabase& problem) {
        log::error("{}", problem.what());
        // The damaged file is moved out of the way first, so the second attempt doesn't open it
        // again. If that attempt throws as well, the exception goes to the caller.
        setFileAside(options.database);
        return std::make_unique<Server>(options);
    }
}

} // namespace

LocalServer::LocalServer(std::string database, bool virtualClock)
    : database_(std::move(database)), virtualClock_(virtualClock), engineTime_(engineTime()) {
    // The frame start publishes the time in an atomic, so the server's calendar never reads `Time`
    // itself.
    if (virtualClock) engine().onFrameStart.subscribe(life_, [this] { engineTime_ = engineTime(); });
}

LocalServer::~LocalServer() = default;

std::string LocalServer::url() {
    // Callers that arrive during the start wait for it. `start` swallows a `std::runtime_error`,
    // so such a failure counts as done: it isn't retried, and the address stays empty.
    std::call_once(started_, [this] { start(); });
    return server_ ? fmt::format("http://127.0.0.1:{}", server_->port()) : "";
}

void LocalServer::start() {
    // For one player, who makes one call at a time.
    ServerOptions options{.database = database_, .durable = !virtualClock_, .roomConnections = 8, .callThreads = 2};
    options.log = [](std::string_view line) { log::warning("Server: {}", line); };
    if (virtualClock_) options.calendar = [this] { return engineTime_.load(); };
    try {
        server_ = startAfreshIfDamaged(options);
    } catch (const std::runtime_error& problem) {
        log::error("The game's own server did not start. {}", problem.what());
    }
}

} // namespace tc
