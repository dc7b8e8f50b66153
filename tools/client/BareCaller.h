// Calls the player backend over one kept connection, blocking, with as little work as can be: for load.
#pragma once

#include "client/LoopbackSocket.h"
#include "protocol/BackendCalls.h"

namespace tc {

class BareCaller {
public:
    explicit BareCaller(int port) : socket_(LoopbackSocket::connect(LoopbackSocket::Kind::Tcp, port)) {}

    static std::string request(std::string_view path, std::string_view token, std::string_view body);

    /// None if it was refused, or the connection broke.
    template <class Call> std::optional<typename Call::Answer> ask(const Call& call, std::string_view token = {}) {
        return fromJson<typename Call::Answer>(exchange(request(Call::kPath, token, toJson(call))));
    }

private:
    /// The body of a successful response, or else nothing.
    std::string exchange(const std::string& request);

    LoopbackSocket socket_;
};

} // namespace tc
