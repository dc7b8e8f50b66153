// The server inside the game, for a player who has set no other. It listens on loopback, on any free port.
#pragma once

#include "engine/scene/Ref.h"

#include <atomic>
#include <mutex>
#include <string>

namespace tc {

class Server;

class LocalServer {
public:
    /// It starts the first time that its address is asked.
    /// On a virtual clock its calendar is the engine's, and it does not wait for the disk.
    LocalServer(std::string database, bool virtualClock);
    ~LocalServer();
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    /// Waits until it has started, so not for the main thread. Empty if it could not.
    std::string url();

private:
    void start();

    std::string database_;
    bool virtualClock_;
    std::atomic<std::int64_t> engineTime_;
    std::once_flag started_;
    std::unique_ptr<Server> server_;
    Lifetime life_;
};

} // namespace tc
