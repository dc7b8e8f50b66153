// Takes the backend's connections. Each has a thread to itself, so that a slow client holds up nobody else;
// the threads are started as they are needed, and then take one connection after another.
#pragma once

#include "server/ServerOptions.h"

#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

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
    void work();
    bool admit(int socket, std::uint32_t address);
    void serve(int socket);
    bool stopping();

    std::unique_ptr<HttpFront> front_;
    int connectionsPerAddress_;
    ServerLog log_;

    std::mutex mutex_;
    /// The address behind each socket that is being served.
    std::map<int, std::uint32_t> clients_;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

} // namespace tc
