// A web server on loopback that answers as a test tells it to: with anything at all, or never.
#pragma once

#include "client/LoopbackSocket.h"

#include <functional>
#include <optional>
#include <thread>

namespace tc {

class FixtureServer {
public:
    struct Request {
        std::string path;
        std::string body;
    };
    /// Gives the bytes to send back, or none to leave the client hanging. It runs on the server's thread.
    using Script = std::function<std::optional<std::string>(const Request&)>;

    /// A whole HTTP response, for a script to give.
    static std::string respond(std::string_view body, int status = 200);

    explicit FixtureServer(Script script);

    /// With no slash at its end.
    std::string url() const { return "http://127.0.0.1:" + std::to_string(listener_.port()); }

private:
    void run(const std::stop_token& stop);

    Script script_;
    LoopbackSocket listener_;
    std::jthread thread_;
};

} // namespace tc
