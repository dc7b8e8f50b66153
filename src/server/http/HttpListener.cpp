#include "server/http/HttpListener.h"

#include "server/http/HttpFront.h"

#include <fmt/core.h>

namespace tc {

namespace {

/// Further ones wait in the system's queue. It leaves room under the usual limit of 1,024 open files.
constexpr std::size_t kMaxConnections = 900;

} // namespace

HttpListener::HttpListener(const ServerOptions& options, PlayerBackend& backend)
    : front_(std::make_unique<HttpFront>(options, backend)), connectionsPerAddress_(options.connectionsPerAddress),
      log_(options.log), thread_([this] { run(); }) {}

HttpListener::~HttpListener() {
    stopping_ = true;
    doorbell_.ring();
    thread_.join();
}

int HttpListener::port() const { return front_->port(); }

void HttpListener::run() {
    const auto hasRoom = [this] { return connections_.size() < kMaxConnections; };
    while (!stopping_) {
        doorbell_.wait(hasRoom() ? front_->listeningSocket() : -1);
        removeFinished();
        if (hasRoom()) acceptNext();
    }
    for (const Connection& each : connections_) shutdown(each.socket, SHUT_RD);
    while (!connections_.empty()) {
        doorbell_.wait(-1, std::chrono::milliseconds{10});
        removeFinished();
    }
}

void HttpListener::acceptNext() {
    sockaddr_in from{};
    socklen_t size = sizeof from;
    const int socket =
        accept4(front_->listeningSocket(), reinterpret_cast<sockaddr*>(&from), &size, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (socket < 0) {
        if (errno == EMFILE || errno == ENFILE) doorbell_.wait(-1, std::chrono::milliseconds{100});
        return;
    }
    if (std::ranges::count(connections_, from.sin_addr.s_addr, &Connection::address) >= connectionsPerAddress_) {
        close(socket);
        return;
    }

    Connection& connection = connections_.emplace_back();
    connection.socket = socket;
    connection.address = from.sin_addr.s_addr;
    try {
        connection.thread = std::thread{[this, &connection] { serve(connection); }};
    } catch (const std::system_error& problem) {
        log_(fmt::format("A connection got no thread: {}", problem.what()));
        close(socket);
        connections_.pop_back();
    }
}

void HttpListener::serve(Connection& connection) {
    try {
        front_->converse(connection.socket);
    } catch (const std::exception& problem) {
        log_(fmt::format("A connection failed: {}", problem.what()));
    }
    connection.finished = true;
    doorbell_.ring();
}

void HttpListener::removeFinished() {
    connections_.remove_if([](Connection& each) {
        if (!each.finished) return false;
        each.thread.join();
        close(each.socket);
        return true;
    });
}

} // namespace tc
