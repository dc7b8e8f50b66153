// What the game and the room relay say to each other, one message to a reliable ENet packet.
// On the wire: the message's place in its variant as one byte, and then its members, little-endian.
#pragma once

#include "protocol/RemoteCall.h"

#include <string_view>

namespace tc {

/// A room as the lobby lists it.
struct RoomListing {
    std::string name;
    std::int32_t team = 0;

    bool operator==(const RoomListing&) const = default;
};

namespace room {

constexpr std::size_t kMaxMessageBytes = 4096;
constexpr std::size_t kMaxListedRooms = 100;
constexpr std::size_t kMaxArguments = 16;
/// Of a version text, a room's name or a call's name.
constexpr std::size_t kMaxLabelBytes = 32;

/// The first message. Only clients that send the same version text meet.
struct Hello {
    std::string version;
};
struct Create {
    std::int32_t team = 0;
};
struct Join {
    std::string name;
};
/// Takes the sender's room off the list, and lets nobody else in.
struct Close {
    /// A guest who got in while this was on its way is sent back, as if his `Join` had been refused.
    bool alone = false;
};
struct Leave {};
/// Sent straight back, after the answers to everything that came before it.
struct Echo {};

using Request = std::variant<Hello, Create, Join, Close, Leave, Echo, RemoteCall>;

/// The room list follows.
struct EnteredLobby {
    std::int32_t roomCount = 0;
};
/// The open rooms, the newest first.
struct RoomList {
    std::vector<RoomListing> rooms;
};
/// The creator is the master, and the guest becomes it when the creator leaves.
struct EnteredRoom {
    bool master = false;
};
/// The answer to a `Create` or a `Join` that could not be done.
struct Refused {};
struct RivalEntered {};
struct RivalLeft {};

using Notice = std::variant<EnteredLobby, RoomList, EnteredRoom, Refused, RivalEntered, RivalLeft, Echo, RemoteCall>;

std::string encodeRequest(Request request);
std::string encodeNotice(Notice notice);

// None for anything but exactly one sound message.
std::optional<Request> decodeRequest(std::string_view bytes);
std::optional<Notice> decodeNotice(std::string_view bytes);

} // namespace room

} // namespace tc
