/*
 * Keeps the game's view of the room relay as a small state machine: connect leads to the lobby,
 * and creating or joining leads on to a room. Requests go straight to the RoomLink, while answers
 * are taken in update at the start of a frame, which visits each notice with the matching handle
 * to change the state and raise events. Failures and refusals are raised from update too, and not
 * from the call that caused them. Links that are hanging up wait in closing_ until they have
 * ended.
 */
#include "platform/rooms/Rooms.h"

#include "engine/Engine.h"
#include "engine/core/Fault.h"
#include "engine/core/Log.h"
#include "engine/scene/Time.h"
#include "platform/device/Device.h"
#include "platform/rooms/RoomLink.h"

#include <array>

namespace tc {

namespace {

constexpr double kConnectSeconds = 8;

} // namespace

Rooms::Rooms(NetworkOptions options) : options_(std::move(options)) {
    engine().onFrameStart.subscribe(life_, [this] { update(); });
}

Rooms::~Rooms() = default;

const char* Rooms::stateName() const {
    constexpr std::array kNames{"Disconnected", "Connecting", "InLobby", "Joining", "InRoom"};
    // The names must stand in the order of State's values, which index them.
    return kNames[static_cast<std::size_t>(state_)];
}

void Rooms::connect(const std::string& version) {
    if (state_ != State::Disconnected) return;
    state_ = State::Connecting;
    connectDeadline_ = Time::real() + kConnectSeconds;
    // The state stays Connecting without a link, and the next update reports the failure.
    if (!device().isReachable()) return;
    // Destroying a link joins its thread, so the old connections are over before the new one
    // starts.
    if (options_.frameWait.count() > 0) closing_.clear();
    link_ = std::make_unique<RoomLink>(options_, !device().simulated());
    link_->send(room::Hello{version});
}

void Rooms::disconnect() {
    if (link_) {
        link_->hangUp();
        // Not destroyed here, as the destructor would wait for the farewell and hold up the frame.
        closing_.push_back(std::move(link_));
    }
    // Tells an update that is in the middle of its notices that their connection is gone.
    ++connection_;
    state_ = State::Disconnected;
    overdue_ = refusalDue_ = enteringRoom_ = false;
    roomCount_ = 0;
    roomList_.clear();
}

void Rooms::createRoom(int team) { enterRoom(room::Create{team}); }
void Rooms::joinRoom(const std::string& name) { enterRoom(room::Join{name}); }

void Rooms::enterRoom(room::Request request) {
    if (state_ == State::Disconnected || inRoom() || enteringRoom_) {
        refusalDue_ = true;
        return;
    }
    enteringRoom_ = true;
    // While still connecting, the request is queued behind Hello and only enteringRoom_ remembers
    // it; EnteredLobby then leads to Joining instead of InLobby.
    if (state_ == State::InLobby) state_ = State::Joining;
    if (link_) link_->send(std::move(request));
}

void Rooms::leaveRoom() {
    if (!inRoom()) return;
    link_->send(room::Leave{});
    state_ = State::InLobby;
}

void Rooms::closeRoom() {
    if (inRoom()) link_->send(room::Close{});
}

void Rooms::playAlone() {
    if (!inRoom()) return;
    link_->send(room::Close{.alone = true});
    alone_ = true;
    hasRival_ = false;
}

void Rooms::call(RemoteCall call) {
    if (inRoom()) link_->send(std::move(call));
}

void Rooms::update() {
    std::erase_if(closing_, [](const auto& each) { return each->take().ending != nullptr; });
    if (std::exchange(refusalDue_, false)) onFailed.raise("the game is not in the lobby");
    if (state_ == State::Disconnected) return;
    if (!link_ || !device().isReachable()) return lose("there is no network");

    if (options_.frameWait.count() > 0) {
        // A late answer costs one full wait: once overdue, later frames only look, with a limit of
        // 0 ms, until the link has settled.
        overdue_ = !link_->settle(overdue_ ? std::chrono::milliseconds{0} : options_.frameWait);
    }
    const RoomLink::Arrivals arrivals = link_->take();
    const int connection = connection_;
    for (const room::Notice& notice : arrivals.notices) {
        shielded("a room event", [&] { std::visit([this](const auto& each) { this->handle(each); }, notice); });
        if (connection != connection_) return;
    }
    if (arrivals.ending) return lose(arrivals.ending);
    if (state_ == State::Connecting && Time::real() > connectDeadline_) lose("the server does not answer");
}

void Rooms::lose(const char* cause) {
    const bool stood = isConnected();
    log::info("The room connection ended: {}", cause);
    // Comes before the events, so that a handler may call connect at once. As it resets the state,
    // stood has to be read earlier.
    disconnect();
    if (stood) return onDisconnected.raise();
    onFailed.raise(cause);
}

void Rooms::handle(const room::EnteredLobby& entered) {
    state_ = enteringRoom_ ? State::Joining : State::InLobby;
    roomCount_ = entered.roomCount;
    roomList_.clear();
    onEnteredLobby.raise();
}

void Rooms::handle(const room::RoomList& list) {
    roomList_ = list.rooms;
    roomCount_ = static_cast<int>(roomList_.size());
    onRoomListUpdated.raise();
}

void Rooms::handle(const room::EnteredRoom& entered) {
    if (!std::exchange(enteringRoom_, false)) return;
    state_ = State::InRoom;
    master_ = entered.master;
    // Whoever enters as master has no rival yet; anyone else finds the master there.
    hasRival_ = !entered.master;
    alone_ = false;
    onEnteredRoom.raise();
}

void Rooms::handle(room::Refused) {
    enteringRoom_ = false;
    state_ = State::InLobby;
    onFailed.raise("the room is closed or full");
}

// A rival's entry may cross the Close from playAlone on its way, and then it does not count.
void Rooms::handle(room::RivalEntered) { hasRival_ = !alone_; }

void Rooms::handle(room::RivalLeft) {
    // Clearing the flag makes a second notice, or one after playAlone, raise nothing.
    if (!inRoom() || !std::exchange(hasRival_, false)) return;
    master_ = true;
    onRivalLeft.raise();
}

void Rooms::handle(const RemoteCall& call) {
    if (inRoom() && hasRival_) return onCall.raise(call);
    log::warning("Dropped the remote call {} from outside the room", call.name);
}

} // namespace tc
