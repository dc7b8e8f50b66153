#include "server/rooms/Lobby.h"

#include <algorithm>
#include <charconv>
#include <ranges>

namespace tc {

namespace {

constexpr double kHelloSeconds = 5;
// A match needs about ten messages a second.
constexpr double kMessagesPerSecond = 100;
constexpr double kMessagesAtOnce = 2000;
/// A long message counts as several, which keeps a burst well inside what the rival can hold on a lossy line.
constexpr double kBytesPerMessage = 64;
/// What a message that changes the list counts as, since the whole lobby hears of it.
constexpr double kCostOfListing = 20;
/// How often the rooms and the players are looked over for those that have waited too long.
constexpr double kSweepSeconds = 1;

} // namespace

void Lobby::connected(PeerId peer, double now, std::uint32_t address) {
    disconnected(peer);
    players_[peer] = {
        .peer = peer, .address = address, .connectedAt = now, .allowance = kMessagesAtOnce, .lastHeard = now};
    strangers_.insert(peer);
}

void Lobby::received(PeerId peer, std::string_view bytes, double now) {
    const auto found = players_.find(peer);
    if (found == players_.end()) return;
    Player& player = found->second;

    const double rested = now - std::exchange(player.lastHeard, now);
    player.allowance = std::min(player.allowance + rested * kMessagesPerSecond, kMessagesAtOnce);
    player.allowance -= 1 + static_cast<double>(bytes.size()) / kBytesPerMessage;
    if (player.allowance < 0) return expel(peer, "a flood");
    if (bytes.size() > room::kMaxMessageBytes) return expel(peer, "an oversized message");

    const std::optional<room::Request> request = room::decodeRequest(bytes);
    if (!request) return expel(peer, "a malformed message");
    if (std::holds_alternative<room::Hello>(*request) != player.version.empty()) {
        return expel(peer, "a message out of turn");
    }
    std::visit(
        [&](const auto& message) {
            if constexpr (std::is_same_v<std::decay_t<decltype(message)>, room::Create>) {
                handle(player, message, now);
            } else {
                handle(player, message);
            }
        },
        *request);
}

void Lobby::disconnected(PeerId peer) {
    const auto found = players_.find(peer);
    if (found == players_.end()) return;
    leaveRoom(found->second);
    players_.erase(found);
    strangers_.erase(peer);
}

void Lobby::tidy(double now) {
    for (const PeerId peer : std::set{strangers_}) {
        if (now - players_.at(peer).connectedAt > kHelloSeconds) expel(peer, "silence before its hello");
    }
    if (now - lastSweep_ >= kSweepSeconds) {
        lastSweep_ = now;
        for (const RoomNumber number : std::set{listed_}) {
            if (now - rooms_.at(number).openedAt > limits_.openRoomSeconds) unlist(number);
        }
        std::vector<PeerId> silent;
        for (const auto& [peer, player] : players_) {
            if (now - player.lastHeard > limits_.silentSeconds) silent.push_back(peer);
        }
        for (const PeerId peer : silent) expel(peer, "a long silence");
    }
    announceChanges();
}

void Lobby::announceChanges() {
    for (const std::string& version : std::exchange(changedVersions_, {})) {
        const std::string list = room::encodeNotice(listFor(version));
        for (const auto& [peer, player] : players_) {
            if (!player.room && player.version == version) wire_.send(peer, list);
        }
    }
}

void Lobby::handle(Player& player, const room::Hello& hello) {
    player.version = hello.version;
    strangers_.erase(player.peer);
    enterLobby(player);
}

/// One address may have only a few rooms listed, so that nobody can fill the list.
void Lobby::handle(Player& player, const room::Create& create, double now) {
    const auto fromThere =
        std::ranges::count_if(listed_, [&](RoomNumber each) { return rooms_.at(each).address == player.address; });
    if (player.room || fromThere >= limits_.openRoomsPerAddress) return tell(player.peer, room::Refused{});
    player.room = ++lastRoom_;
    player.hasSatInRoom = true;
    player.allowance -= kCostOfListing;
    rooms_[lastRoom_] = {player.version, create.team, player.address, now, {player.peer}};
    listed_.insert(lastRoom_);
    changedVersions_.insert(player.version);
    tell(player.peer, room::EnteredRoom{.master = true});
}

void Lobby::handle(Player& player, const room::Join& join) {
    RoomNumber number = 0;
    const char* end = join.name.data() + join.name.size();
    const bool open = std::from_chars(join.name.data(), end, number).ptr == end && listed_.contains(number);
    if (player.room || !open || rooms_.at(number).version != player.version) return tell(player.peer, room::Refused{});

    Room& joined = rooms_.at(number);
    player.room = number;
    player.hasSatInRoom = true;
    player.allowance -= kCostOfListing;
    joined.players.push_back(player.peer);
    unlist(number);
    tell(joined.players.front(), room::RivalEntered{});
    tell(player.peer, room::EnteredRoom{.master = false});
}

void Lobby::handle(Player& player, room::Close close) {
    if (!player.room) return;
    unlist(*player.room);
    const PeerId last = rooms_.at(*player.room).players.back();
    if (!close.alone || last == player.peer) return;
    tell(last, room::Refused{});
    handle(players_.at(last), room::Leave{});
}

void Lobby::handle(Player& player, room::Leave) {
    if (!player.room) return;
    leaveRoom(player);
    enterLobby(player);
}

void Lobby::handle(Player& player, room::Echo) {
    announceChanges();
    tell(player.peer, room::Echo{});
}

void Lobby::handle(Player& player, const RemoteCall& call) {
    // A call can cross the close of its room on the way here: from one who has sat in a room it is late, not rude.
    if (!player.room && player.hasSatInRoom) return;
    if (!player.room) return expel(player.peer, "a call from outside a room");
    for (const PeerId other : rooms_.at(*player.room).players) {
        if (other != player.peer) tell(other, call);
    }
}

void Lobby::enterLobby(Player& player) {
    room::RoomList list = listFor(player.version);
    tell(player.peer, room::EnteredLobby{static_cast<std::int32_t>(list.rooms.size())});
    tell(player.peer, std::move(list));
}

/// A room that has been played in is not listed again: whoever stays is in a match, not looking for one.
void Lobby::leaveRoom(Player& player) {
    const std::optional<RoomNumber> number = std::exchange(player.room, std::nullopt);
    if (!number) return;
    unlist(*number);
    std::vector<PeerId>& staying = rooms_.at(*number).players;
    std::erase(staying, player.peer);
    for (const PeerId other : staying) tell(other, room::RivalLeft{});
    if (staying.empty()) rooms_.erase(*number);
}

void Lobby::unlist(RoomNumber number) {
    if (listed_.erase(number) > 0) changedVersions_.insert(rooms_.at(number).version);
}

/// The newest first, so that those who wait longest cannot crowd out those who have just come.
room::RoomList Lobby::listFor(const std::string& version) const {
    room::RoomList list;
    for (const RoomNumber number : std::ranges::reverse_view{listed_}) {
        const Room& each = rooms_.at(number);
        if (each.version == version) list.rooms.push_back({std::to_string(number), each.team});
        if (list.rooms.size() == room::kMaxListedRooms) break;
    }
    return list;
}

void Lobby::tell(PeerId peer, room::Notice notice) { wire_.send(peer, room::encodeNotice(std::move(notice))); }

void Lobby::expel(PeerId peer, const char* offence) {
    const std::uint32_t address = players_.at(peer).address;
    disconnected(peer);
    wire_.drop(peer, address, offence);
}

} // namespace tc
