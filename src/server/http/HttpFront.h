// HTTP for the player backend: the library parses and writes it, on connections that `HttpListener` brings.
#pragma once

#include "server/ServerOptions.h"

#include <httplib.h>

namespace tc {

class PlayerBackend;

class HttpFront : private httplib::Server {
public:
    /// Opens the port, and throws if that or the certificate cannot be had.
    HttpFront(const ServerOptions& options, PlayerBackend& backend);
    ~HttpFront() override;

    int port() const { return port_; }
    int listeningSocket() const { return svr_sock_; }

    /// Answers a client's requests until it leaves, falls silent or sends one that cannot be read,
    /// or until the server is `stopping`. The socket must not block.
    void converse(int socket, const std::function<bool()>& stopping);

private:
    void loadCertificate(const ServerOptions& options);
    void route(PlayerBackend& backend);
    void openPort(const ServerOptions& options);

    std::unique_ptr<SSL_CTX, void (*)(SSL_CTX*)> tls_{nullptr, SSL_CTX_free};
    std::chrono::milliseconds timePerRequest_;
    int port_ = 0;
};

} // namespace tc
