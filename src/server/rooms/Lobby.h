// The relay's rules, apart from its socket: who waits in the lobby, who shares a room, and who must go.
// Times are seconds on any steady clock.
#pragma once

#include "protocol/PacketHost.h"
#include "protocol/RoomMessages.h"
#include "server/ServerOptions.h"

#include <map>
#include <set>

namespace tc {

class Lobby {
public:
    /// The way out to the peers.
    class Wire {
    public:
        virtual ~Wire() = default;
        virtual void send(PeerId peer, std::string_view bytes) = 0;
        /// `address` is the peer's, in the host's byte order.
        virtual void drop(PeerId peer, std::uint32_t address, const char* offence) = 0;
    };

    explicit Lobby(Wire& wire, const ServerLimits& limits = {}) : wire_(wire), limits_(limits) {}

    void connected(PeerId peer, double now, std::uint32_t address = 0);
    void received(PeerId peer, std::string_view bytes, double now);
    void disconnected(PeerId peer);
    /// Tells the lobby of changes to its list, unlists the rooms that have waited too long, and drops whoever has not
    /// said hello in time or has been silent too long since.
    void tidy(double now);

private:
    using RoomNumber = std::uint64_t;

    struct Player {
        PeerId peer = 0;
        std::uint32_t address = 0;
        double connectedAt = 0;
        /// Empty until it has said hello.
        std::string version = {};
        std::optional<RoomNumber> room = {};
        /// Whether it has ever sat in a room: its calls may then still be on their way after it left.
        bool hasSatInRoom = false;
        /// Messages that it may still send at once; this fills up with time.
        double allowance = 0;
        double lastHeard = 0;
    };

    struct Room {
        std::string version;
        std::int32_t team = 0;
        /// Its creator's.
        std::uint32_t address = 0;
        double openedAt = 0;
        /// The master first.
        std::vector<PeerId> players;
    };

    void handle(Player& player, const room::Hello& hello);
    void handle(Player& player, const room::Create& create, double now);
    void handle(Player& player, const room::Join& join);
    void handle(Player& player, room::Close close);
    void handle(Player& player, room::Leave);
    void handle(Player& player, room::Echo);
    void handle(Player& player, const RemoteCall& call);

    void announceChanges();
    void enterLobby(Player& player);
    void leaveRoom(Player& player);
    void unlist(RoomNumber number);
    room::RoomList listFor(const std::string& version) const;
    void tell(PeerId peer, room::Notice notice);
    void expel(PeerId peer, const char* offence);

    Wire& wire_;
    ServerLimits limits_;
    double lastSweep_ = 0;
    std::map<PeerId, Player> players_;
    std::set<PeerId> strangers_;
    std::map<RoomNumber, Room> rooms_;
    /// The rooms that are open and have a free seat.
    std::set<RoomNumber> listed_;
    std::set<std::string> changedVersions_;
    RoomNumber lastRoom_ = 0;
};

} // namespace tc
