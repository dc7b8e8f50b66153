// The room service: a lobby, rooms of two, and calls between the two, which arrive whole and in order.
// What happens is told through the events, at the start of a later frame.
#pragma once

#include "engine/scene/Event.h"
#include "platform/network/NetworkOptions.h"
#include "protocol/RoomMessages.h"

namespace tc {

class RoomLink;

class Rooms {
public:
    enum class State { Disconnected, Connecting, InLobby, Joining, InRoom };

    explicit Rooms(NetworkOptions options);
    ~Rooms();
    Rooms(const Rooms&) = delete;
    Rooms& operator=(const Rooms&) = delete;

    /// Only games that give the same version text meet. It does nothing unless disconnected.
    void connect(const std::string& version);
    /// Leaves any room too. No event follows, not even one that was on its way.
    void disconnect();

    // From the lobby, or while connecting to it; from anywhere else they end in `onFailed`.
    void createRoom(int team);
    void joinRoom(const std::string& name);

    // In a room; anywhere else they do nothing.
    /// Back to the lobby: `onEnteredLobby` follows.
    void leaveRoom();
    /// Takes the room off the list, and lets nobody else in.
    void closeRoom();
    /// Closes the room with a limit of one: a guest who slips in at this very moment is turned away unheard.
    void playAlone();
    void call(RemoteCall call);

    State state() const { return state_; }
    const char* stateName() const;
    bool isConnected() const { return state_ != State::Disconnected && state_ != State::Connecting; }
    bool inRoom() const { return state_ == State::InRoom; }
    /// The room's creator, or the guest once the creator has left.
    bool isMaster() const { return inRoom() && master_; }
    int playerCount() const { return inRoom() ? 1 + int{hasRival_} : 0; }
    /// Of open rooms. It is known on entering the lobby, a moment before the list.
    int roomCount() const { return roomCount_; }
    const std::vector<RoomListing>& roomList() const { return roomList_; }

    Event<> onEnteredLobby;
    Event<> onRoomListUpdated;
    Event<> onEnteredRoom;
    /// Connecting, joining or creating failed, for this cause.
    Event<const std::string&> onFailed;
    Event<> onRivalLeft;
    /// A connection that stood was lost.
    Event<> onDisconnected;
    /// Its form is sound, but its name and values are the rival's word: check them.
    Event<const RemoteCall&> onCall;

private:
    void update();
    void enterRoom(room::Request request);
    void lose(const char* cause);

    void handle(const room::EnteredLobby& entered);
    void handle(const room::RoomList& list);
    void handle(const room::EnteredRoom& entered);
    void handle(room::Refused);
    void handle(room::RivalEntered);
    void handle(room::RivalLeft);
    void handle(room::Echo) {}
    void handle(const RemoteCall& call);

    NetworkOptions options_;
    std::unique_ptr<RoomLink> link_;
    /// Those that are still saying goodbye.
    std::vector<std::unique_ptr<RoomLink>> closing_;
    /// A frame has waited for this connection in vain, so the next ones run on without.
    bool overdue_ = false;
    /// Counts the connections that have been left.
    int connection_ = 0;
    double connectDeadline_ = 0;
    bool refusalDue_ = false;

    State state_ = State::Disconnected;
    bool enteringRoom_ = false;
    bool master_ = false;
    bool hasRival_ = false;
    bool alone_ = false;
    int roomCount_ = 0;
    std::vector<RoomListing> roomList_;
    Lifetime life_;
};

Rooms& rooms();

} // namespace tc
