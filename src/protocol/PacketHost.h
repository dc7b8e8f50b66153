// One UDP socket and its connections, over ENet: whole packets, reliably and in order. For one thread at a time.
// A connection whose other end has been silent for about four seconds ends.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct _ENetHost;

namespace tc {

/// Names a connection of one host. It is used again once that connection has ended.
using PeerId = std::size_t;

struct PacketEvent {
    enum class Kind { Connected, Received, Disconnected };

    Kind kind = Kind::Received;
    PeerId peer = 0;
    std::string bytes = {};
    /// Of a new connection: its IPv4 address, in the host's byte order.
    std::uint32_t address = 0;
};

class PacketHost {
public:
    /// ENet numbers no more than these.
    static constexpr int kMaxPeers = 4095;

    /// Takes connections on a port, 0 for any that is free. None if the port cannot be had.
    static std::optional<PacketHost> listen(const std::string& address, int port, int peers, int peersPerAddress);
    /// Begins one connection, peer 0. It waits for the name to be looked up; none if that fails.
    static std::optional<PacketHost> dial(const std::string& hostName, int port);

    int socket() const;
    int port() const;
    /// With no connection, nothing needs doing until the socket has something to read.
    bool idle() const;

    /// Reads the socket, sends what is waiting and runs the timers. Call it at least ten times a second.
    void exchange();
    /// The next of the things that `exchange` found. Take them all before the next exchange.
    std::optional<PacketEvent> next();

    void send(PeerId peer, std::string_view bytes);
    void flush();
    /// Ends the connection once everything sent has arrived; `Disconnected` follows.
    void hangUp(PeerId peer);
    /// Ends it at once, with no event.
    void drop(PeerId peer);
    void dropAll();

private:
    explicit PacketHost(_ENetHost* host);

    std::unique_ptr<_ENetHost, void (*)(_ENetHost*)> host_;
    std::optional<PacketEvent> found_;
};

} // namespace tc
