// The room service: one thread that carries packets between the socket and the `Lobby`.
#pragma once

#include "protocol/Doorbell.h"
#include "server/ServerOptions.h"
#include "server/rooms/Lobby.h"

#include <atomic>
#include <thread>

namespace tc {

class RoomRelay : private Lobby::Wire {
public:
    RoomRelay(PacketHost host, const ServerLimits& limits, ServerLog log);
    /// Tells every player that the connection is over.
    ~RoomRelay() override;

private:
    void run();
    void handle(const PacketEvent& event, double now);
    void send(PeerId peer, std::string_view bytes) override;
    void drop(PeerId peer, std::uint32_t address, const char* offence) override;

    PacketHost host_;
    ServerLog log_;
    Lobby lobby_;
    Doorbell doorbell_;
    std::atomic<bool> stopping_ = false;
    std::thread thread_;
};

} // namespace tc
