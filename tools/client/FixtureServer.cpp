/*
 * Serves one client at a time on its own thread: it accepts, reads one request, passes it to the
 * script and sends what the script gives. Clients that get no answer are kept in a list, so their
 * connections stay open until run() returns. Destroying the server requests a stop and joins the
 * thread, which looks for the stop between clients.
 */
#include "client/FixtureServer.h"

#include <fmt/core.h>

#include <list>

namespace tc {

namespace {

/// None while the request is not whole.
std::optional<FixtureServer::Request> parse(const std::string& text) {
    constexpr std::string_view kLength = "Content-Length: ";
    const std::size_t headEnd = text.find("\r\n\r\n");
    if (headEnd == std::string::npos) return std::nullopt;
    const std::string body = text.substr(headEnd + 4);
    const std::size_t length = text.find(kLength);
    // Without a Content-Length, find answers npos, which is not below headEnd, so the body is
    // whatever has come so far. A match inside the body is passed over in the same way.
    if (length < headEnd && body.size() < std::stoul(text.substr(length + kLength.size()))) return std::nullopt;
    // In "POST /a HTTP/1.1" the path starts at 5 and the next space is at 7, which gives "/a".
    const std::size_t path = text.find(' ') + 1;
    return FixtureServer::Request{text.substr(path, text.find(' ', path) - path), body};
}

std::optional<FixtureServer::Request> readRequest(const LoopbackSocket& client) {
    std::string text;
    // The five seconds are for each part, not for the whole request.
    while (client.await(5000)) {
        const std::string part = client.receive();
        if (part.empty()) break;
        if (auto request = parse(text += part)) return request;
    }
    return std::nullopt;
}

} // namespace

std::string FixtureServer::respond(std::string_view body, int status) {
    return fmt::format("HTTP/1.1 {} Fixture\r\nConnection: close\r\nContent-Length: {}\r\n\r\n{}", status, body.size(),
                       body);
}

FixtureServer::FixtureServer(Script script)
    : script_(std::move(script)), listener_(LoopbackSocket::listen(LoopbackSocket::Kind::Tcp)),
      thread_([this](const std::stop_token& stop) { run(stop); }) {}

void FixtureServer::run(const std::stop_token& stop) {
    std::list<LoopbackSocket> hanging;
    while (!stop.stop_requested()) {
        if (!listener_.await(20)) continue;
        LoopbackSocket client = listener_.accept();
        const std::optional<Request> request = readRequest(client);
        // A request that never came whole gives an empty answer rather than none, so that client
        // is closed and not left hanging.
        if (const std::optional<std::string> answer = request ? script_(*request) : "") {
            client.send(*answer);
        } else {
            hanging.push_back(std::move(client));
        }
    }
}

} // namespace tc
