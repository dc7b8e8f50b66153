/*
 * Runs several room clients in one process against a real server and compares what each of them
 * has heard. Each client notes its events as short words and keeps the calls it receives, while
 * frames of the shared engine move all of them forward. Most tests first bring a host and a guest
 * together in one room, then disturb the line, the seats or the server and check who is told what.
 */
#include "OnlineTest.h"

#include "client/LossyRelay.h"
#include "client/ServerProcess.h"
#include "platform/rooms/Rooms.h"
#include "protocol/PacketHost.h"

#include <gmock/gmock.h>

#include <random>

namespace tc {

namespace {

using testing::ElementsAre;

/// One game's room service, and what it has been told.
struct Player : Rooms {
    // Subscribes before it connects, so that even the first event is noted. The reason for a
    // failure is dropped; the tests compare only the kind of event and its order.
    explicit Player(const NetworkOptions& network, const std::string& version = "1") : Rooms(network) {
        onEnteredRoom.subscribe(life, [this] { heard.emplace_back("entered"); });
        onFailed.subscribe(life, [this](const std::string&) { heard.emplace_back("failed"); });
        onRivalLeft.subscribe(life, [this] { heard.emplace_back("rival left"); });
        onDisconnected.subscribe(life, [this] { heard.emplace_back("disconnected"); });
        onCall.subscribe(life, [this](const RemoteCall& call) { calls.push_back(call); });
        connect(version);
    }

    Lifetime life;
    std::vector<std::string> heard;
    std::vector<RemoteCall> calls;
};

class RoomService : public OnlineTest {
protected:
    // Joins the first room listed, so the host's room should be the only one on the server. Both
    // records are cleared at the end, and a test then sees only what happens after the meeting. A
    // failed ASSERT in here leaves this helper but not the test that called it.
    void meet(Player& host, Player& guest) {
        host.createRoom(3);
        ASSERT_TRUE(eventually([&] { return !guest.roomList().empty(); }));
        guest.joinRoom(guest.roomList().front().name);
        ASSERT_TRUE(eventually([&] { return host.playerCount() == 2 && guest.playerCount() == 2; }));
        host.heard.clear();
        guest.heard.clear();
    }

    ServerProcess server;
    // Reads the server's URL as it is initialised, so it has to be declared after `server`.
    NetworkOptions network = inStep(server.url());
};

TEST_F(RoomService, TheLobbyListsOpenRoomsOfTheSameVersionOnTheNextFrame) {
    Player host{network};
    runFrames();
    ASSERT_EQ(host.state(), Rooms::State::InLobby);
    host.createRoom(7);
    runFrames();
    ASSERT_TRUE(host.isMaster());

    Player guest{network};
    Player late{network};
    Player stranger{network, "2"};
    runFrames();
    ASSERT_EQ(guest.roomCount(), 1);
    const RoomListing room = guest.roomList().front();
    EXPECT_EQ(room.team, 7);
    EXPECT_EQ(stranger.roomCount(), 0);

    // The order matters. The stranger fails although it knows the room's name, the guest takes the
    // second and last seat, and the late one finds the room full and no longer listed.
    for (Player* each : {&stranger, &guest, &late}) {
        each->joinRoom(room.name);
        runFrames();
    }
    EXPECT_THAT(stranger.heard, ElementsAre("failed"));
    EXPECT_TRUE(guest.inRoom() && !guest.isMaster());
    EXPECT_THAT(late.heard, ElementsAre("failed"));
    EXPECT_EQ(late.roomCount(), 0);

    // No frame runs between the call and the disconnect, yet the call must still reach the guest,
    // who then becomes master. The host hears nothing of a disconnect it asked for itself.
    host.call({"Goodbye"});
    host.disconnect();
    ASSERT_TRUE(eventually([&] { return guest.playerCount() == 1; }));
    EXPECT_THAT(guest.calls, ElementsAre(RemoteCall{"Goodbye"}));
    EXPECT_THAT(guest.heard, ElementsAre("entered", "rival left"));
    EXPECT_TRUE(guest.isMaster());
    EXPECT_THAT(host.heard, ElementsAre("entered"));
}

TEST_F(RoomService, AGuestWhoSlipsInAsTheComputerTakesTheSeatIsTurnedAway) {
    Player host{network};
    Player guest{network};
    meet(host, guest);
    // The guest's call and the host's choice to play alone cross on the way, since no frame runs
    // between them. The guest is told that it failed, and the host never sees the call.
    guest.call({"SendJoinedRoom"});
    host.playAlone();
    ASSERT_TRUE(eventually([&] { return !guest.inRoom(); }));
    host.closeRoom();
    runFrames();
    EXPECT_EQ(guest.heard.front(), "failed");
    EXPECT_TRUE(host.heard.empty() && host.calls.empty() && host.playerCount() == 1);
}

TEST_F(RoomService, CallsArriveWholeAndInOrderOverALossyLine) {
    // Only the guest goes through the relay, which loses packets at a rate of 0.05. The host talks
    // to the server directly.
    LossyRelay line{server.port(), 0.05};
    NetworkOptions lossy = inRealTime(server.url());
    lossy.roomsPort = line.port();
    Player host{inRealTime(server.url())};
    Player guest{lossy};
    meet(host, guest);

    std::vector<RemoteCall> sent;
    for (int i = 0; i < 150; ++i) {
        // Mixes a whole number, a fraction and a string. Each tenth call, the first included,
        // carries 3000 letters, more than an ordinary 1500-byte Ethernet frame holds; call 7
        // carries 7 letters and the number 1.0.
        sent.push_back({"Call", {i, i / 7.0, std::string(i % 10 == 0 ? 3000 : i, 'x')}});
        host.call(sent.back());
        guest.call(sent.back());
    }
    // 150 calls each way make 300. A guest thrown out of the room ends the wait early as well, and
    // the comparison below then fails at once instead of after a minute.
    ASSERT_TRUE(eventually([&] { return host.calls.size() + guest.calls.size() == 300 || !guest.inRoom(); }));
    EXPECT_TRUE(host.calls == sent && guest.calls == sent);
    // Without a lost packet the test would say nothing about loss.
    EXPECT_GT(line.dropped(), 0);

    // A line that goes dead is noticed at both ends.
    line.setLoss(1);
    // eventually() leaves the engine's clock standing, so the dead line has to be noticed in real
    // time.
    ASSERT_TRUE(eventually([&] { return !host.heard.empty() && !guest.heard.empty(); }));
    EXPECT_THAT(host.heard, ElementsAre("rival left"));
    EXPECT_THAT(guest.heard, ElementsAre("disconnected"));
}

TEST_F(RoomService, NoNetworkOrNoServerEndsTheConnection) {
    Player player{network};
    runFrames();
    device.setReachable(false);
    runFrames();
    player.connect("1");
    runFrames();
    // Losing the network ends the open connection, and the attempt made without a network fails.
    EXPECT_THAT(player.heard, ElementsAre("disconnected", "failed"));

    device.setReachable(true);
    player.connect("1");
    runFrames();
    EXPECT_EQ(server.stop(), 0);
    EXPECT_TRUE(eventually([&] { return player.heard.size() == 3; }));

    Player latecomer{inRealTime(server.url())};
    runSeconds(9);
    EXPECT_THAT(latecomer.heard, ElementsAre("failed"));
}

TEST_F(RoomService, MisbehaviourCostsTheSenderItsConnectionAndNobodyElseAnything) {
    Player host{network};
    Player guest{network};
    meet(host, guest);

    const std::string hello = room::encodeRequest(room::Hello{"1"});
    const std::string create = room::encodeRequest(room::Create{0});
    // Each packet of the flood is well formed and begins with a proper hello, so only their number
    // offends.
    std::vector flood(3000, room::encodeRequest(room::Echo{}));
    flood.front() = hello;
    const std::map<std::string, std::vector<std::string>> offences{
        {"garbage", {hello, "\xFF\xFF\xFF"}},
        {"an empty packet", {""}},
        {"trailing bytes", {hello + 'x'}},
        {"no hello", {create}},
        {"two hellos", {hello, hello}},
        {"no such team", {hello, room::encodeRequest(room::Create{32})}},
        {"a call from the lobby", {hello, room::encodeRequest(RemoteCall{"SendShoot"})}},
        {"not a number", {hello, create, room::encodeRequest(RemoteCall{"Touch", {std::nan("")}})}},
        {"oversized", {hello, create, room::encodeRequest(RemoteCall{"Big", {std::string(5000, 'x')}})}},
        {"a flood", flood},
    };
    for (const auto& [offence, packets] : offences) {
        std::optional<PacketHost> offender = PacketHost::dial("127.0.0.1", server.port());
        // Called once per try: it moves the connection on, sends the packets as soon as the
        // connection stands, and is true once the server has closed it.
        const auto dropped = [&, &packets = packets] {
            offender->exchange();
            while (const std::optional<PacketEvent> event = offender->next()) {
                if (event->kind == PacketEvent::Kind::Disconnected) return true;
                if (event->kind != PacketEvent::Kind::Connected) continue;
                for (const std::string& packet : packets) offender->send(0, packet);
            }
            return false;
        };
        EXPECT_TRUE(eventually(dropped)) << offence;
        // One call after each offence shows that the pair can still talk. With ten offences and
        // the last call below, the guest must end up with 11.
        host.call({"Still", {offence}});
    }

    const auto noise = LoopbackSocket::connect(LoopbackSocket::Kind::Udp, server.port());
    // A default seed gives the same noise on every run, in datagrams of 0 to 5999 bytes.
    std::mt19937 generator;
    for (int i = 0; i < 500; ++i) {
        std::string datagram(generator() % 6000, 0);
        std::ranges::generate(datagram, std::ref(generator));
        noise.send(datagram);
    }
    host.call({"Last"});
    EXPECT_TRUE(eventually([&] { return guest.calls.size() == offences.size() + 1; }));
    EXPECT_TRUE(host.heard.empty() && guest.heard.empty());
    EXPECT_THAT(server.log(), testing::Not(testing::HasSubstr("silence")));
    EXPECT_EQ(server.stop(), 0) << server.log();
}

} // namespace

} // namespace tc
