/*
 * Runs the lobby on a thread of its own. Each turn of `run` waits for a packet or a tick,
 * exchanges packets with the socket, hands the events to the `Lobby`, lets it tidy up and flushes
 * the answers. The lobby answers through `send` and `drop`, which run on that same thread, so
 * nothing here takes a lock.
 */
#include "server/rooms/RoomRelay.h"

#include <fmt/core.h>

namespace tc {

namespace {

/// For resends and time-outs. A packet wakes the thread at once.
constexpr std::chrono::milliseconds kTick{20};

double steadySeconds() {
    return std::chrono::duration<double>{std::chrono::steady_clock::now().time_since_epoch()}.count();
}

} // namespace

// The thread is the last member, so everything that `run` uses exists before it starts.
RoomRelay::RoomRelay(PacketHost host, const ServerLimits& limits, ServerLog log)
    : host_(std::move(host)), log_(std::move(log)), lobby_(*this, limits), thread_([this] { run(); }) {}

RoomRelay::~RoomRelay() {
    // Set before the bell rings: a thread that woke first would see false and wait again, and with
    // an idle host nothing limits that wait.
    stopping_ = true;
    doorbell_.ring();
    thread_.join();
    // Only after the join, since the thread uses the host too.
    host_.dropAll();
}

void RoomRelay::run() {
    while (!stopping_) {
        doorbell_.wait(host_.socket(), host_.idle() ? std::nullopt : std::optional{kTick});
        host_.exchange();
        const double now = steadySeconds();
        while (const std::optional<PacketEvent> event = host_.next()) handle(*event, now);
        lobby_.tidy(now);
        host_.flush();
    }
}

void RoomRelay::handle(const PacketEvent& event, double now) {
    switch (event.kind) {
    case PacketEvent::Kind::Connected: return lobby_.connected(event.peer, now, event.address);
    case PacketEvent::Kind::Received: return lobby_.received(event.peer, event.bytes, now);
    case PacketEvent::Kind::Disconnected: return lobby_.disconnected(event.peer);
    }
}

void RoomRelay::send(PeerId peer, std::string_view bytes) { host_.send(peer, bytes); }

void RoomRelay::drop(PeerId peer, std::uint32_t address, const char* offence) {
    // The address is in the host's byte order, so its highest byte is printed first.
    log_(fmt::format("Dropped the room connection of {}.{}.{}.{} for {}", address >> 24, address >> 16 & 0xFF,
                     address >> 8 & 0xFF, address & 0xFF, offence));
    host_.drop(peer);
}

} // namespace tc
