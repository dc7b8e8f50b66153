/*
 * Runs the game server as a program of its own. Flags write into one `ServerOptions`, whose
 * initial values are the defaults; after parsing, `serve` builds the server and the main thread
 * does nothing but wait for signals. SIGUSR1 turns the season, while SIGTERM and SIGINT end the
 * program in the normal way, through destructors.
 */
#include "app/CommandLine.h"
#include "app/UtcFlag.h"
#include "engine/core/Fault.h"
#include "engine/core/Log.h"
#include "protocol/PacketHost.h"
#include "server/Server.h"

#include <csignal>
#include <iostream>

namespace {

using namespace tc;

/// Before any thread starts, so that these signals reach nobody but `sigwait`.
sigset_t holdSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    for (const int each : {SIGTERM, SIGINT, SIGUSR1}) sigaddset(&signals, each);
    // Threads inherit the mask of the thread that creates them, so blocking here covers those that
    // the server starts later.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

void serve(const ServerOptions& options) {
    // Must precede the construction of `server`; a thread started with these signals unblocked
    // could be given one, and its default action would end the process.
    const sigset_t signals = holdSignals();
    Server server{options};
    // Prints the port the server reports, not the one requested, since `--port 0` leaves the
    // choice to the system. `std::endl` flushes, so a program reading through a pipe sees the line
    // at once.
    std::cout << "Listening on " << (options.certificate.empty() ? "http://" : "https://") << options.address << ':'
              << server.port() << std::endl;
    // Each SIGUSR1 goes round again; either other signal fails the condition, and returning
    // destroys the server.
    for (int signal = 0; sigwait(&signals, &signal) == 0 && signal == SIGUSR1;) {
        const int season = server.turnSeason();
        std::cout << "Season " << season << " has begun" << std::endl;
    }
}

} // namespace

int main(int argc, char** argv) {
    CommandLine commandLine{"topcorner-server", "Top Corner's server: accounts, cloud saves, leaderboards and rooms."};
    ServerOptions options{.database = "topcorner-server.db",
                          .port = 8750,
                          .roomConnections = 2500,
                          .log = [](std::string_view line) { log::write(log::Level::Info, line); }};
    std::string now;
    constexpr int kMost = std::numeric_limits<int>::max();

    commandLine.text("--database", "FILE", options.database, "The SQLite file (topcorner-server.db)");
    commandLine.text("--listen", "ADDRESS", options.address, "The IPv4 address; 0.0.0.0 for all (127.0.0.1)");
    commandLine.number("--port", options.port, 0, 65535, "The TCP and UDP port; 0 for any that is free (8750)");
    commandLine.text("--certificate", "FILE", options.certificate, "A PEM certificate chain, to speak HTTPS");
    commandLine.text("--key", "FILE", options.privateKey, "Its private key");
    commandLine.number("--season-seconds", options.seasonSeconds, 1, kMost, "The length of a season (a week)");
    commandLine.number("--room-connections", options.roomConnections, 2, PacketHost::kMaxPeers,
                       "Players in the lobby and in rooms at once (2500)");
    commandLine.number("--connections-per-address", options.connectionsPerAddress, 1, PacketHost::kMaxPeers,
                       "Connections of each kind from one address (64)");
    commandLine.number("--connections", options.connections, 1, kMost, "HTTP connections at once (16000)");
    // The flag counts seconds but the option holds milliseconds, so a local stands between them:
    // it supplies the default here and is multiplied back after parsing. The limit of 3600 gives
    // 3,600,000, which fits an `int`.
    int idleSeconds = options.idleMilliseconds / 1000;
    commandLine.number("--idle-seconds", idleSeconds, 1, 3600,
                       "How long a kept HTTP connection may wait for its next request (5)");
    // A reference, so the flags below change `options` itself.
    ServerLimits& limits = options.limits;
    commandLine.number("--accounts-per-hour", limits.accountsPerHour, 1, kMost,
                       "New accounts from one address in an hour (30)");
    commandLine.number("--seconds-per-match", limits.secondsPerMatch, 1, kMost,
                       "The pace of one player's claims of points (60)");
    commandLine.number("--claims-at-once", limits.claimsAtOnce, 1, kMost,
                       "Claims of points that may come in a row before that pace (4)");
    commandLine.number("--wrong-passwords-per-name", limits.wrongPasswordsPerName, 1, kMost,
                       "Wrong passwords at one name before the sign-ins wait, longer each time (5)");
    commandLine.number("--wrong-passwords-per-address", limits.wrongPasswordsPerAddress, 1, kMost,
                       "The same from one address (20)");
    commandLine.number("--open-rooms-per-address", limits.openRoomsPerAddress, 1, kMost,
                       "Rooms in the lobby open at once from one address (4)");
    commandLine.number("--open-room-seconds", limits.openRoomSeconds, 1, kMost,
                       "How long a room stays listed without a rival (60)");
    commandLine.number("--silent-seconds", limits.silentSeconds, 1, kMost,
                       "How long a room connection may say nothing (180)");
    commandLine.text("--now", "TIME", now, "Start the calendar at this time, such as 2030-01-01T12:00:00Z");

    return commandLine.run(argc, argv, [&] {
        options.idleMilliseconds = idleSeconds * 1000;
        // A file that reaches its size limit is a write that fails, and is answered so, not the end of the server.
        std::signal(SIGXFSZ, SIG_IGN);
        if (!now.empty()) {
            // Stores the distance to the wanted time, not the time itself, so the calendar keeps
            // running. If the system calendar says 1,000 and `--now` means 5,000, `ahead` is
            // 4,000, and ten seconds later the server sees 5,010.
            options.calendar = [ahead = parseUtcFlag("--now", now) - systemCalendar()] {
                return systemCalendar() + ahead;
            };
        }
        try {
            serve(options);
        } catch (const std::runtime_error& problem) {
            // `run` turns only parse errors and `FatalError` into an exit code, so a failure to
            // start is rethrown as one and ends with code 1.
            throw FatalError{problem.what()};
        }
        return 0;
    });
}
