// 1,000 matches at once on the real server, over loopback. Every player sends a call each 0.15 s, as if he never
// lifted his finger. A delay runs from one player's send until the system has the packet in the other's socket.
#include "Samples.h"

#include "client/ServerProcess.h"
#include "protocol/PacketHost.h"
#include "protocol/RoomMessages.h"

#include <fmt/core.h>

#include <array>
#include <span>

#include <linux/sockios.h>
#include <sys/epoll.h>
#include <sys/ioctl.h>
#include <sys/resource.h>

namespace {

using namespace tc;

constexpr std::size_t kMatches = 1000;
constexpr double kCallMilliseconds = 150;
constexpr double kPlayMilliseconds = 10'000;

// The wall clock, because the kernel's packet stamps are wall-clock time too. A steady clock
// counts from another zero, so the two could not be subtracted.
double calendarMilliseconds() {
    return std::chrono::duration<double, std::milli>{std::chrono::system_clock::now().time_since_epoch()}.count();
}

/// When the packet that was last read from a socket reached it. The first call only turns the stamps on.
double arrivalMilliseconds(int socket) {
    timeval stamp{};
    ioctl(socket, SIOCGSTAMP, &stamp);
    return static_cast<double>(stamp.tv_sec) * 1e3 + static_cast<double>(stamp.tv_usec) / 1e3;
}

struct Player {
    PacketHost host;
    bool master = false;
    // Set at the first room list, so that later lists do not make the player create or join again.
    bool asked = false;
    bool inRoom = false;

    void send(room::Request request) {
        host.send(0, room::encodeRequest(std::move(request)));
        host.flush();
    }
};

class Crowd {
public:
    std::vector<Player> players;
    std::vector<double> delays;
    int disconnections = 0;

    /// A master opens a room, and anyone else joins the one that is open.
    void seat(int port, bool master) {
        Player& player = players.emplace_back(Player{PacketHost::dial("127.0.0.1", port).value(), master});
        arrivalMilliseconds(player.host.socket());
        // The key is the index and not a pointer, because the vector moves its players as it
        // grows. The third player seated gets 2, so players may only be added at the end.
        epoll_event watched{EPOLLIN, {.u64 = players.size() - 1}};
        epoll_ctl(poller_, EPOLL_CTL_ADD, player.host.socket(), &watched);
        const double limit = steadyMilliseconds() + 10'000;
        while (!player.inRoom) {
            if (steadyMilliseconds() > limit) throw std::runtime_error{"a player found no seat"};
            serve(player);
            listen(1);
        }
    }

    void listen(int milliseconds) {
        std::array<epoll_event, 256> ready{};
        const int count = epoll_wait(poller_, ready.data(), ready.size(), milliseconds);
        // epoll_wait gives -1 on failure, which counts here as nothing ready. Sockets beyond the
        // 256 stay ready and come up in a later call.
        for (const epoll_event& each : std::span{ready}.first(std::max(count, 0))) serve(players[each.data.u64]);
    }

private:
    void serve(Player& player) {
        player.host.exchange();
        while (const std::optional<PacketEvent> event = player.host.next()) {
            switch (event->kind) {
            case PacketEvent::Kind::Connected: player.send(room::Hello{"bench"}); break;
            case PacketEvent::Kind::Received: hear(player, room::decodeNotice(event->bytes).value()); break;
            case PacketEvent::Kind::Disconnected: ++disconnections; break;
            }
        }
        player.host.flush();
    }

    void hear(Player& player, const room::Notice& notice) {
        if (const auto* call = std::get_if<RemoteCall>(&notice)) {
            // Argument 0 is the time main sent the call. Sent at 5000.0 and stamped at 5000.4
            // makes 0.4 ms, however late this loop gets round to reading the socket.
            delays.push_back(arrivalMilliseconds(player.host.socket()) - std::get<double>(call->arguments.at(0)));
        } else if (const auto* list = std::get_if<room::RoomList>(&notice); list && !player.asked) {
            player.asked = true;
            player.send(player.master ? room::Request{room::Create{0}} : room::Join{list->rooms.at(0).name});
        } else if (std::holds_alternative<room::EnteredRoom>(notice)) {
            player.inRoom = true;
        }
    }

    int poller_ = epoll_create1(EPOLL_CLOEXEC);
};

// Each player holds a socket, 2,000 in all, and a soft limit of 1,024 is common. This must come
// before the server starts, because a child process inherits its parent's limits.
void allowManySockets() {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
}

} // namespace

int main() {
    allowManySockets();
    ServerProcess server{{"--connections-per-address=2500"}};
    Crowd crowd;
    // Masters and joiners alternate, and seat returns only once the player is in a room, so a
    // master's room exists before the next player asks to join.
    for (std::size_t i = 0; i < 2 * kMatches; ++i) crowd.seat(server.port(), i % 2 == 0);

    std::size_t sent = 0;
    // 150 ms shared by 2,000 players is one call every 0.075 ms. When `sent` is 2,000 the turn is
    // player 0's again, 150 ms after its first.
    const double gap = kCallMilliseconds / (2 * kMatches);
    const double start = steadyMilliseconds();
    const Schedule before = schedule(server.pid());
    while (steadyMilliseconds() < start + kPlayMilliseconds) {
        // Sends every call that has come due, not one a pass: after 1 ms in listen about 13 are
        // due. A slow pass is caught up, and the rate holds.
        for (; start + gap * static_cast<double>(sent) < steadyMilliseconds(); ++sent) {
            crowd.players[sent % crowd.players.size()].send(
                RemoteCall{"SendMouseMoveRPC", {calendarMilliseconds(), 0.5}});
        }
        crowd.listen(1);
    }
    while (crowd.delays.size() < sent && steadyMilliseconds() < start + kPlayMilliseconds + 2000) crowd.listen(10);
    // Taken after the wait for late calls, so the server's figures can cover up to about 2 s
    // beyond the 10 s of sending.
    const Schedule after = schedule(server.pid());

    fmt::print("{} matches: {} of {} calls arrived, {} disconnections\n", kMatches, crowd.delays.size(), sent,
               crowd.disconnections);
    fmt::print("Delay: median {:.2f} ms, 99th {:.2f} ms, worst {:.2f} ms\n", percentile(crowd.delays, 0.5),
               percentile(crowd.delays, 0.99), percentile(crowd.delays, 1));
    // When the machine is busy, the delay is mostly the server waiting for a core rather than working.
    fmt::print("The server ran {:.0f} ms and waited {:.0f} ms for a core, in {:.0f} ms of play\n",
               after.runMilliseconds - before.runMilliseconds, after.waitMilliseconds - before.waitMilliseconds,
               steadyMilliseconds() - start);
    // Read before stop, since the process's entry in /proc goes when it ends.
    fmt::print("The server's peak memory: {:.0f} MB\n", peakMegabytes(server.pid()));
    return server.stop();
}
