// The player backend, apart from its transport: a path, a token and a JSON text in; a status and a JSON text out.
// Any number of threads may call it.
#pragma once

#include "protocol/BackendCalls.h"
#include "server/ServerOptions.h"

#include <memory>

namespace tc {

struct BackendReply {
    int status = 200;
    /// JSON, unless `contentType` says otherwise.
    std::string json;
    const char* contentType = "application/json";
    /// For a call that was one too many: the seconds after which it may be tried again.
    int retryAfter = 0;
};

BackendReply replyWith(const BackendError& error);

/// 127.0.0.1.
constexpr std::uint32_t kLoopbackAddress = 0x7F000001;

class PlayerBackend {
public:
    explicit PlayerBackend(const ServerOptions& options);
    ~PlayerBackend();
    PlayerBackend(const PlayerBackend&) = delete;
    PlayerBackend& operator=(const PlayerBackend&) = delete;

    std::vector<std::string> paths() const;
    /// The most that a call's body may hold, or 0 if there is no such call.
    std::size_t bodyLimit(std::string_view path) const;
    /// Whether the call hashes a password, which takes a good part of a second.
    bool hashesPasswords(std::string_view path) const;
    /// Whether the call is refused without the token of a login or a sign-in.
    bool needsToken(std::string_view path) const;
    /// A call that fails changes nothing. `address` is the caller's IPv4 address, in the host's byte order.
    BackendReply answer(std::string_view path, std::string_view token, std::string_view json,
                        std::uint32_t address = kLoopbackAddress);
    /// A PNG of the social account `account`, for the caller himself or a friend of his.
    BackendReply picture(std::string_view token, std::string_view account);
    /// Answers the number of the new season.
    int turnSeason();

private:
    class Calls;

    std::unique_ptr<Calls> calls_;
    ServerLog log_;
};

} // namespace tc
