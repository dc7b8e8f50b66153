#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tc {

/// Seconds since 1970, UTC. Any thread may ask it.
using Calendar = std::function<std::int64_t()>;
/// Takes one line, from any thread.
using ServerLog = std::function<void(std::string_view)>;

std::int64_t systemCalendar();

/// The database's file is there, but what it holds is broken.
class DamagedDatabase : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Bounds that a real player never meets, and that keep one client from taking what is everybody's. Each past its
/// bound is answered "too busy", with the seconds to wait.
struct ServerLimits {
    /// New accounts, by device or social sign-up, from one address in an hour.
    int accountsPerHour = 30;
    /// The shortest time that a match takes, and so the pace of one player's claims of points.
    int secondsPerMatch = 60;
    /// Claims that a player may make at once before that pace applies: matches finished offline come in a row.
    int claimsAtOnce = 4;
    /// Wrong passwords for one name before each further sign-in waits, twice as long each time.
    int wrongPasswordsPerName = 5;
    /// The same from one address, for all names together.
    int wrongPasswordsPerAddress = 20;
    /// Rooms in the lobby that one address may have open at once.
    int openRoomsPerAddress = 4;
    /// How long a room stays listed without a rival joining; the game stops looking after about fourteen.
    int openRoomSeconds = 60;
    /// How long a player who has said hello may stay silent; a match against the computer sends nothing for a minute.
    int silentSeconds = 180;
};

struct ServerOptions {
    /// The SQLite file, which is made if need be.
    std::string database;
    /// A write is on the disk before it is acknowledged. Without this it outlives the process but not a power cut.
    bool durable = true;

    std::string address = "127.0.0.1";
    /// 0 for any that is free.
    int port = 0;
    /// PEM files. With them the backend speaks HTTPS only.
    std::string certificate = {};
    std::string privateKey = {};

    int seasonSeconds = 7 * 24 * 60 * 60;
    /// How long a request may take to arrive, from its first byte to its last.
    int requestMilliseconds = 5000;
    /// How long a kept connection may wait for its next request.
    int idleMilliseconds = 5000;
    int roomConnections = 64;
    /// HTTP connections at once, as far as the system grants the files.
    int connections = 16000;
    /// Of each kind, HTTP and rooms.
    int connectionsPerAddress = 64;
    /// Threads for the backend's calls, which mostly wait for the disk: the more wait at once, the more writes share
    /// one trip to it.
    int callThreads = 64;
    ServerLimits limits = {};

    Calendar calendar = systemCalendar;
    ServerLog log = [](std::string_view) {};
};

} // namespace tc
