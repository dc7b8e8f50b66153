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
};

BackendReply replyWith(const BackendError& error);

class PlayerBackend {
public:
    explicit PlayerBackend(const ServerOptions& options);
    ~PlayerBackend();
    PlayerBackend(const PlayerBackend&) = delete;
    PlayerBackend& operator=(const PlayerBackend&) = delete;

    std::vector<std::string> paths() const;
    /// A call that fails changes nothing.
    BackendReply answer(std::string_view path, std::string_view token, std::string_view json);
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
