/*
 * Finds a rival through the room service and agrees with him on the data of the match. Service
 * events drive it: the lobby or the room list starts the search, which joins a room or creates
 * one, and entering a room starts the exchange. The guest sends his profile, the host answers with
 * his own and the kicking spots, and `exchange_` records whose turn it is, so a call out of turn
 * is dropped. Both sides leave the result in static fields of `MultiplayerGameplayManager` before
 * the panel is told. Failures go through `lose`, which picks the match, a pending ending or the
 * panel.
 */
#include "game/worldcup/online/PhotonConnection.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Scenes.h"
#include "game/worldcup/GameManager.h"
#include "game/worldcup/online/MultiplayerGameplayManager.h"
#include "game/worldcup/online/MundialOnlineHome.h"
#include "platform/rooms/Rooms.h"

namespace tc {

namespace {

// The guest checks the host's answer against this count too, so both games must agree on it.
constexpr int kSpotCount = 5;
/// The guest lets his own room settle before he speaks.
constexpr float kGuestPause = 0.1F;

/// A spot that both games can kick from.
bool isSpot(double x, double z) {
    // Spots travel with z negated, as `dealSpots` makes them, so the sign is turned back before
    // the range check: z = -25 becomes 25 and passes, while z = 25 becomes -25 and is refused. A
    // NaN fails the comparisons and is refused as well.
    return x >= PhotonConnection::_distanceMinX && x <= PhotonConnection::_distanceMaxX &&
           -z >= PhotonConnection::_distanceMinZ && -z <= PhotonConnection::_distanceMaxZ;
}

} // namespace

bool inOnlineMatch() { return scenes().activeName().ends_with("Online"); }

bool PhotonConnection::connected() { return rooms().isConnected(); }
bool PhotonConnection::inRoom() { return rooms().inRoom(); }
bool PhotonConnection::isMaster() { return rooms().isMaster(); }
bool PhotonConnection::roomIsFull() { return rooms().playerCount() >= 2; }

void PhotonConnection::awake() {
    // The later steps of a search run from these events. Without them `Connect` could reach the
    // service, but no search, room or exchange would follow.
    Rooms& service = rooms();
    service.onEnteredLobby.subscribe(*this, &PhotonConnection::onEnteredLobby);
    service.onRoomListUpdated.subscribe(*this, &PhotonConnection::onRoomListUpdated);
    service.onEnteredRoom.subscribe(*this, &PhotonConnection::onEnteredRoom);
    service.onFailed.subscribe(*this, [this](const std::string& cause) { onFailed(cause); });
    service.onRivalLeft.subscribe(*this, &PhotonConnection::onRivalLeft);
    service.onDisconnected.subscribe(*this, &PhotonConnection::onDisconnected);
    service.onCall.subscribe(*this, [this](const RemoteCall& call) { onCall(call); });
}

void PhotonConnection::Connect() {
    // A live connection keeps its flags, so a room list that has already come still serves the
    // next search. A new connection forgets the old list and any old exchange.
    if (connected()) return;
    RoomsReceived = loggedRooms_ = false;
    exchange_ = Exchange::None;
    rooms().connect(GAMEVER);
}

void PhotonConnection::onEnteredLobby() {
    // The panel hears of the lobby only while a search waits for it.
    if (FindingRoom && MundialOnlineHome::Instance) MundialOnlineHome::Instance->ConnectedSuccesfully();
}

void PhotonConnection::onRoomListUpdated() {
    if (!std::exchange(loggedRooms_, true)) log::info("Rooms received");
    // Set before the search runs, or `JoinFirstRoomAvailable` would find rooms but no list and go
    // back to waiting.
    RoomsReceived = true;
    // The search waited for this list, and runs once on it.
    if (std::exchange(WaitingForRoomsReceived, false)) JoinFirstRoomAvailable();
}

void PhotonConnection::JoinFirstRoomAvailable() {
    Rooms& service = rooms();
    if (service.roomCount() < 1) {
        log::info("No other rooms found, creating one...");
        return CreateRoom();
    }
    // Rooms are counted but their list has not come: the search stops here, and
    // `onRoomListUpdated` calls this method again.
    if (!RoomsReceived) {
        WaitingForRoomsReceived = true;
        return;
    }
    const int team = gameManager().dataMundial.keyPlayerOnline;
    for (const RoomListing& room : service.roomList()) {
        // Two players of one team are not matched. With team 4, a list of teams 4, 4, 7 leads to
        // the third room.
        if (room.team != team) return service.joinRoom(room.name);
    }
    log::info("No rooms from other country found, creating one...");
    CreateRoom();
}

void PhotonConnection::CreateRoom() const {
    if (!connected()) rooms().connect(GAMEVER);
    rooms().createRoom(gameManager().dataMundial.keyPlayerOnline);
}

void PhotonConnection::CancelMatching() {
    // Reset before leaving, so that a loss reported on the way out cannot find a finished exchange
    // and leave a pending ending for a later match.
    exchange_ = Exchange::None;
    WaitingForRoomsReceived = false;
    if (inRoom()) rooms().leaveRoom();
    if (connected() || rooms().state() == Rooms::State::Connecting) rooms().disconnect();
}

void PhotonConnection::CloseRoom() { rooms().closeRoom(); }
void PhotonConnection::PlayAlone() { rooms().playAlone(); }
void PhotonConnection::Send(RemoteCall call) { rooms().call(std::move(call)); }

std::array<Vec2, 5> PhotonConnection::dealSpots() {
    std::array<Vec2, kSpotCount> spots{};
    for (Vec2& spot : spots) {
        // The signs put the spots in the half that `isSpot` accepts: x stays within -20 to 20, and
        // `y`, which holds the pitch's z, falls between -28 and -19.5.
        spot.x = -rng().range(_distanceMinX, _distanceMaxX);
        spot.y = -rng().range(_distanceMinZ, _distanceMaxZ);
    }
    return spots;
}

void PhotonConnection::onEnteredRoom() {
    if (rooms().isMaster()) {
        // The creator of the room speaks second: he does nothing until the guest's
        // `SendJoinedRoom` arrives.
        exchange_ = Exchange::HostWaiting;
        return;
    }
    log::info("Connection state: {}", rooms().stateName());
    if (MundialOnlineHome::Instance) MundialOnlineHome::Instance->ConnectedToHostRoom();
    startRoutine(SendJoinedRoomCR());
}

Routine PhotonConnection::SendJoinedRoomCR() {
    co_await seconds(kGuestPause);
    // The room may have been left during the pause, or this player may have become its master; in
    // both cases a guest's greeting would be wrong.
    if (!inRoom() || rooms().isMaster()) co_return;
    MultiplayerGameplayManager::GuestParameters = localProfile();
    // Set before sending, since `SendHostAccepted` takes an answer only in this state.
    exchange_ = Exchange::GuestSent;
    Send({"SendJoinedRoom", {toJson(MultiplayerGameplayManager::GuestParameters)}});
}

void PhotonConnection::onFailed(const std::string& cause) {
    log::info("The search for a rival failed: {}", cause);
    if (MundialOnlineHome::Instance && !inOnlineMatch()) MundialOnlineHome::Instance->ConnectFailed();
}

void PhotonConnection::onRivalLeft() { lose(MultiplayerGameplayManager::Ending::RivalLeft); }

void PhotonConnection::onDisconnected() {
    // `lose` reads `exchange_`, so the reset has to come after it.
    lose(MultiplayerGameplayManager::Ending::ConnectionLost);
    exchange_ = Exchange::None;
}

void PhotonConnection::lose(MultiplayerGameplayManager::Ending ending) const {
    using Ending = MultiplayerGameplayManager::Ending;
    // A running match ends at once. Otherwise a finished exchange against a real rival stores the
    // ending for the match to come. What remains is a search: a rival who leaves matters only if
    // an exchange had begun, but a lost connection is reported even before that.
    if (inOnlineMatch() && MultiplayerGameplayManager::Instance) {
        MultiplayerGameplayManager::Instance->endEarly(ending);
    } else if (exchange_ == Exchange::Done && !MultiplayerGameplayManager::bot) {
        // The fee is about to be taken: the match ends as soon as it starts, as it would have ended there.
        MultiplayerGameplayManager::pendingEnding = ending;
    } else if (exchange_ != Exchange::None || ending == Ending::ConnectionLost) {
        if (MundialOnlineHome::Instance && !inOnlineMatch()) MundialOnlineHome::Instance->ConnectFailed();
    }
}

void PhotonConnection::onCall(const RemoteCall& call) {
    // The two calls of the exchange are handled here whatever scene is showing; their handlers
    // check the turn themselves. Other names belong to the match.
    if (call.name == "SendJoinedRoom") return SendJoinedRoom(call);
    if (call.name == "SendHostAccepted") return SendHostAccepted(call);
    if (inOnlineMatch() && MultiplayerGameplayManager::Instance)
        return MultiplayerGameplayManager::Instance->onCall(call);
    log::warning("Dropped the rival's call {}: no match is showing", call.name);
}

void PhotonConnection::SendJoinedRoom(const RemoteCall& call) {
    if (exchange_ != Exchange::HostWaiting || !rooms().isMaster())
        return log::warning("Dropped the rival's call SendJoinedRoom: out of turn");
    const auto arguments = call.as<std::string>();
    const std::optional<PlayerParameters> guest = arguments ? readProfile(std::get<0>(*arguments)) : std::nullopt;
    if (!guest) return log::warning("Dropped the rival's call SendJoinedRoom: not a profile");

    // From here on the host is bound to this guest: the room closes, and `Done` makes a repeated
    // greeting drop, so the profiles and spots cannot change after the answer.
    CloseRoom();
    exchange_ = Exchange::Done;
    MultiplayerGameplayManager::GuestParameters = *guest;
    MultiplayerGameplayManager::HostParameters = localProfile();
    MultiplayerGameplayManager::Posiciones = dealSpots();
    RemoteCall answer{"SendHostAccepted", {toJson(MultiplayerGameplayManager::HostParameters)}};
    for (const Vec2& spot : MultiplayerGameplayManager::Posiciones) {
        // Widened to double because the guest accepts no other number type. The answer is the
        // profile followed by x, z pairs, 11 arguments for five spots.
        answer.arguments.emplace_back(double{spot.x});
        answer.arguments.emplace_back(double{spot.y});
    }
    Send(std::move(answer));
    if (MundialOnlineHome::Instance) MundialOnlineHome::Instance->GuestLoggedToYourRoomAndSentData();
}

void PhotonConnection::SendHostAccepted(const RemoteCall& call) {
    if (exchange_ != Exchange::GuestSent || rooms().isMaster())
        return log::warning("Dropped the rival's call SendHostAccepted: out of turn");
    // The size is tested first, so the element checks never reach past the end. Once this holds,
    // the `std::get` calls below cannot throw.
    const bool shaped = call.arguments.size() == 1 + 2 * kSpotCount &&
                        std::holds_alternative<std::string>(call.arguments[0]) &&
                        std::all_of(call.arguments.begin() + 1, call.arguments.end(),
                                    [](const auto& each) { return std::holds_alternative<double>(each); });
    if (!shaped) return log::warning("Dropped the rival's call SendHostAccepted: malformed");
    const std::optional<PlayerParameters> host = readProfile(std::get<std::string>(call.arguments[0]));
    if (!host) return log::warning("Dropped the rival's call SendHostAccepted: not a profile");

    std::array<Vec2, kSpotCount> spots{};
    for (std::size_t at = 0; at < spots.size(); ++at) {
        // Argument 0 is the profile, so spot 2 is read from arguments 5 and 6.
        const double x = std::get<double>(call.arguments[1 + 2 * at]);
        const double z = std::get<double>(call.arguments[2 + 2 * at]);
        if (!isSpot(x, z)) return log::warning("Dropped the rival's call SendHostAccepted: a spot off the pitch");
        spots[at] = {static_cast<float>(x), static_cast<float>(z)};
    }
    // Nothing is stored until the whole answer has passed. A refused one leaves the state at
    // `GuestSent`, and a later valid answer can still be taken.
    exchange_ = Exchange::Done;
    MultiplayerGameplayManager::HostParameters = *host;
    MultiplayerGameplayManager::Posiciones = spots;
    if (MundialOnlineHome::Instance) MundialOnlineHome::Instance->HostSentData();
}

} // namespace tc
