// The whole server: the player backend over HTTP and the room relay over UDP, both on one port number.
// It runs on threads of its own from construction to destruction, and sleeps while nobody calls.
#pragma once

#include "server/ServerOptions.h"

#include <memory>

namespace tc {

class HttpFront;
class PlayerBackend;
class RoomRelay;

class Server {
public:
    /// Throws `std::runtime_error`, in one readable line, when it cannot start.
    explicit Server(const ServerOptions& options);
    /// Finishes the calls that are under way, and disconnects everybody.
    ~Server();
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    int port() const;
    /// Ends the season ahead of its schedule, and answers the number of the new one.
    int turnSeason();

private:
    std::unique_ptr<PlayerBackend> backend_;
    std::unique_ptr<HttpFront> http_;
    std::unique_ptr<RoomRelay> relay_;
};

} // namespace tc
