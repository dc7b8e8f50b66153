// HTTP for the player backend. A few threads wait on every connection at once, so an idle one costs a buffer and no
// thread; the calls themselves run on a pool of their own, and those that hash a password on a smaller one, so that
// neither a slow disk nor a crowd of sign-ins holds up the network.
#pragma once

#include "server/ServerOptions.h"

#include <memory>

namespace tc {

class PlayerBackend;

class HttpFront {
public:
    /// Opens the port, and throws if that or the certificate cannot be had.
    HttpFront(const ServerOptions& options, PlayerBackend& backend);
    /// Answers the calls under way, and closes every connection.
    ~HttpFront();
    HttpFront(const HttpFront&) = delete;
    HttpFront& operator=(const HttpFront&) = delete;

    int port() const;

private:
    class Connections;

    std::unique_ptr<Connections> connections_;
};

} // namespace tc
