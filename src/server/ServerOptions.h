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
    int roomConnections = 64;
    int connectionsPerAddress = 64;

    Calendar calendar = systemCalendar;
    ServerLog log = [](std::string_view) {};
};

} // namespace tc
