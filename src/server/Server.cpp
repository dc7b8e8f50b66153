/*
 * Starts the backend, the HTTP front and the room relay in that order, because the front needs the
 * backend and the relay listens on the port the front has got. Destruction runs the other way
 * round.
 */
#include "server/Server.h"

#include "server/backend/PlayerBackend.h"
#include "server/http/HttpFront.h"
#include "server/rooms/RoomRelay.h"

#include <fmt/core.h>

#include <chrono>

namespace tc {

std::int64_t systemCalendar() { return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now()); }

Server::Server(const ServerOptions& options) : backend_(std::make_unique<PlayerBackend>(options)) {
    // A port that the system picks as free for TCP may be taken for UDP.
    for (int tries = options.port == 0 ? 20 : 1; tries > 0; --tries) {
        // On a further try the new front is made before the old one is released, so the system
        // cannot pick the same port again.
        http_ = std::make_unique<HttpFront>(options, *backend_);
        auto host = PacketHost::listen(options.address, port(), options.roomConnections, options.connectionsPerAddress);
        if (!host) continue;
        relay_ = std::make_unique<RoomRelay>(std::move(*host), options.limits, options.log);
        return;
    }
    throw std::runtime_error{fmt::format("Cannot listen on {}, UDP port {}", options.address, options.port)};
}

Server::~Server() = default;

int Server::port() const { return http_->port(); }
int Server::turnSeason() { return backend_->turnSeason(); }

} // namespace tc
