// Takes the backend's connections, and gives each a thread, so that a slow client holds up nobody else.
#pragma once

#include "protocol/Doorbell.h"
#include "server/ServerOptions.h"

#include <atomic>
#include <list>
#include <memory>
#include <thread>

namespace tc {

class HttpFront;
class PlayerBackend;

class HttpListener {
public:
    HttpListener(const ServerOptions& options, PlayerBackend& backend);
    /// Requests that have arrived are answered first.
    ~HttpListener();
    HttpListener(const HttpListener&) = delete;
    HttpListener& operator=(const HttpListener&) = delete;

    int port() const;

private:
    struct Connection {
        int socket = -1;
        std::uint32_t address = 0;
        std::atomic<bool> finished = false;
        std::thread thread;
    };

    void run();
    void acceptNext();
    void serve(Connection& connection);
    void removeFinished();

    std::unique_ptr<HttpFront> front_;
    int connectionsPerAddress_;
    ServerLog log_;
    std::list<Connection> connections_;
    Doorbell doorbell_;
    std::atomic<bool> stopping_ = false;
    std::thread thread_;
};

} // namespace tc
