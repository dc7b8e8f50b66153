// The search for a rival: into the lobby, into a room of another team's player or one of our own, and the exchange
// in which the two players swap profiles and the room's creator deals the spots. It lives for the whole run, and
// tells the online panel or the match, whichever is showing, what the room service reports.
#pragma once

#include "game/core/Singleton.h"
#include "game/worldcup/online/MultiplayerGameplayManager.h"
#include "protocol/RemoteCall.h"

namespace tc {

class PhotonConnection final : public Singleton<PhotonConnection> {
public:
    static constexpr PrefabAttribute prefab{"Photon connection", true};
    /// Only games that send the same text meet.
    static constexpr const char* GAMEVER = "WorlCup_"
                                           "1.0.7";
    static constexpr float _distanceMinX = -20;
    static constexpr float _distanceMaxX = 20;
    static constexpr float _distanceMinZ = 19.5F;
    static constexpr float _distanceMaxZ = 28;

    /// A search waits for the lobby.
    bool FindingRoom = false;
    bool RoomsReceived = false;
    /// A search waits for the room list.
    bool WaitingForRoomsReceived = false;

    static bool connected();
    static bool inRoom();
    static bool isMaster();
    /// Two players are in the room.
    static bool roomIsFull();

    void Connect();
    void JoinFirstRoomAvailable();
    void CreateRoom() const;
    /// Leaves the room, and hangs up.
    void CancelMatching();
    static void CloseRoom();
    /// Closes the room to anybody else, for a match against the computer.
    static void PlayAlone();
    /// To the other player of the room, if there is one.
    static void Send(RemoteCall call);

    /// Five spots that both players will kick from.
    static std::array<Vec2, 5> dealSpots();

private:
    enum class Exchange { None, HostWaiting, GuestSent, Done };

    void awake() override;

    void onEnteredLobby();
    void onRoomListUpdated();
    void onEnteredRoom();
    void onFailed(const std::string& cause);
    void onRivalLeft();
    void onDisconnected();
    void onCall(const RemoteCall& call);
    void lose(MultiplayerGameplayManager::Ending ending) const;

    Routine SendJoinedRoomCR();
    void SendJoinedRoom(const RemoteCall& call);
    void SendHostAccepted(const RemoteCall& call);

    Exchange exchange_ = Exchange::None;
    bool loggedRooms_ = false;
};

/// The match scene is showing.
bool inOnlineMatch();

} // namespace tc
