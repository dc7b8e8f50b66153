/*
 * Drives a Lobby with a clock moved by hand, and checks its bound on one address's open rooms and
 * its time limits on unanswered rooms and silent peers. Requests go in encoded, and the lobby's
 * answers come back through RecordingWire, which decodes and keeps them for the checks. The lobby
 * learns the time from the calls, so wait() both moves the clock and calls tidy().
 */
#include "server/rooms/Lobby.h"

#include <gmock/gmock.h>

#include <map>

namespace tc {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Keeps what each peer was last told, and who was dropped for what.
struct RecordingWire : Lobby::Wire {
    std::map<PeerId, std::vector<room::Notice>> told;
    std::map<PeerId, std::string> dropped;

    void send(PeerId peer, std::string_view bytes) override { told[peer].push_back(*room::decodeNotice(bytes)); }
    void drop(PeerId peer, std::uint32_t, const char* offence) override { dropped[peer] = offence; }

    // Looks back past newer notices of other kinds. An empty result can also mean that no list
    // ever came.
    std::vector<std::string> lastList(PeerId peer) const {
        for (auto each = told.at(peer).rbegin(); each != told.at(peer).rend(); ++each) {
            if (const auto* list = std::get_if<room::RoomList>(&*each)) {
                std::vector<std::string> names;
                for (const RoomListing& room : list->rooms) names.push_back(room.name);
                return names;
            }
        }
        return {};
    }
    bool lastWasRefusal(PeerId peer) const { return std::holds_alternative<room::Refused>(told.at(peer).back()); }
};

class LobbyLimits : public testing::Test {
protected:
    void arrive(PeerId peer, std::uint32_t address) {
        lobby.connected(peer, now, address);
        say(peer, room::Hello{"1"});
    }
    void say(PeerId peer, room::Request request) { lobby.received(peer, room::encodeRequest(std::move(request)), now); }
    void wait(double seconds) {
        now += seconds;
        lobby.tidy(now);
    }

    static constexpr std::uint32_t kCrowd = 0x7F000002;
    static constexpr std::uint32_t kPlayer = 0x7F000003;

    ServerLimits limits{.openRoomsPerAddress = 2, .openRoomSeconds = 30, .silentSeconds = 100};
    RecordingWire wire;
    Lobby lobby{wire, limits};
    double now = 0;
};

TEST_F(LobbyLimits, OneAddressListsOnlyAFewRoomsAndTheNewestComeFirst) {
    // Two open rooms are allowed per address: peers 0 and 1 get rooms 1 and 2, and peer 2 is
    // refused without using up the name 3.
    for (PeerId peer = 0; peer < 3; ++peer) {
        arrive(peer, kCrowd);
        say(peer, room::Create{1});
    }
    EXPECT_TRUE(wire.lastWasRefusal(2));

    arrive(10, kPlayer);
    say(10, room::Create{2});
    arrive(11, kPlayer);
    wait(0.1);
    EXPECT_THAT(wire.lastList(11), ElementsAre("3", "2", "1"));

    // Once one of its rooms is taken, the address may open another.
    say(11, room::Join{"1"});
    say(2, room::Create{1});
    EXPECT_FALSE(wire.lastWasRefusal(2));
}

TEST_F(LobbyLimits, AnUnansweredRoomLeavesTheListAndASilentPlayerTheServer) {
    arrive(0, kCrowd);
    say(0, room::Create{1});
    arrive(1, kPlayer);
    wait(20);
    EXPECT_THAT(wire.lastList(1), ElementsAre("1"));
    // Peer 1 speaks at 20 seconds. At 31 the room is past its 30; at 101 peer 0 has been silent
    // for 101 seconds but peer 1 for 81, and he passes the 100 at 121.
    say(1, room::Echo{});
    wait(11);
    EXPECT_THAT(wire.lastList(1), IsEmpty());

    wait(70);
    EXPECT_EQ(wire.dropped.at(0), "a long silence");
    EXPECT_FALSE(wire.dropped.contains(1));
    wait(20);
    EXPECT_EQ(wire.dropped.at(1), "a long silence");
}

} // namespace

} // namespace tc
