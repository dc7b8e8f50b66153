/*
 * Serves connections with a growing set of threads, each running work(): accept one, admit() it,
 * serve() it to its end, close it. The threads share clients_, workers_ and stopping_ under
 * mutex_. The destructor sets stopping_, shuts the sockets down to wake the threads, and joins
 * them.
 */
#include "server/http/HttpListener.h"

#include "server/http/HttpFront.h"

#include <fmt/core.h>

namespace tc {

namespace {

/// Further connections wait in the system's queue. It leaves room under the usual limit of 1,024 open files.
constexpr std::size_t kMaxWorkers = 900;
constexpr std::chrono::milliseconds kPauseAfterFailure{10};

} // namespace

HttpListener::HttpListener(const ServerOptions& options, PlayerBackend& backend)
    : front_(std::make_unique<HttpFront>(options, backend)), connectionsPerAddress_(options.connectionsPerAddress),
      log_(options.log) {
    // The new thread could reach admit() and grow workers_ at once; the lock holds it off until
    // this entry is in place.
    const std::scoped_lock lock{mutex_};
    workers_.emplace_back([this] { work(); });
}

HttpListener::~HttpListener() {
    std::unique_lock lock{mutex_};
    stopping_ = true;
    shutdown(front_->listeningSocket(), SHUT_RDWR);
    // Only reading ends, so an answer under way can still be sent.
    for (const auto& [socket, address] : clients_) shutdown(socket, SHUT_RD);
    lock.unlock();
    // Joined without the lock, which the threads need to finish; workers_ no longer grows, as
    // admit() refuses once stopping_ is set.
    for (std::thread& each : workers_) each.join();
}

int HttpListener::port() const { return front_->port(); }

bool HttpListener::stopping() {
    const std::scoped_lock lock{mutex_};
    return stopping_;
}

void HttpListener::work() {
    while (!stopping()) {
        sockaddr_in from{};
        socklen_t size = sizeof from;
        const int socket =
            accept4(front_->listeningSocket(), reinterpret_cast<sockaddr*>(&from), &size, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (socket >= 0) {
            if (admit(socket, from.sin_addr.s_addr)) serve(socket);
            close(socket);
        } else if (!stopping()) {
            std::this_thread::sleep_for(kPauseAfterFailure);
        }
    }
}

/// It also sees to it that a worker is left to take the next connection.
bool HttpListener::admit(int socket, std::uint32_t address) {
    const std::scoped_lock lock{mutex_};
    const auto fromThere = std::ranges::count_if(clients_, [&](const auto& each) { return each.second == address; });
    if (stopping_ || fromThere >= connectionsPerAddress_) return false;
    clients_[socket] = address;
    try {
        // Equal sizes mean that every worker has a client: the first client makes it 1 and 1, and
        // a second worker starts.
        if (clients_.size() == workers_.size() && workers_.size() < kMaxWorkers) {
            workers_.emplace_back([this] { work(); });
        }
    } catch (const std::system_error& problem) {
        log_(fmt::format("Cannot start another thread: {}", problem.what()));
    }
    return true;
}

void HttpListener::serve(int socket) {
    try {
        front_->converse(socket, [this] { return stopping(); });
    } catch (const std::exception& problem) {
        log_(fmt::format("A connection failed: {}", problem.what()));
    }
    const std::scoped_lock lock{mutex_};
    // Erased before work() closes the socket, as the system may give its number to the next
    // connection at once.
    clients_.erase(socket);
}

} // namespace tc
