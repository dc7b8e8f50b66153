// One client's socket, plain or under TLS, as the HTTP library reads it. Each request gets so much time and so many
// bytes, however it is dribbled or padded.
#pragma once

#include "protocol/BackendCalls.h"

#include <httplib.h>

namespace tc {

class ClientStream : public httplib::Stream {
public:
    using Milliseconds = std::chrono::milliseconds;

    /// The socket must not block, and stays its owner's to close. `tls` may be null.
    ClientStream(int socket, SSL_CTX* tls, Milliseconds timePerRequest);

    /// Waits for the first bytes of a request, and starts its clock. False if none came.
    bool awaitRequest(Milliseconds patience);
    /// What the request ran out of, if anything.
    const std::optional<BackendError>& overrun() const { return overrun_; }
    /// Reads on for a moment, as closing with bytes unread could destroy the answer on its way.
    void linger();

    ssize_t read(char* into, std::size_t size) override;
    ssize_t write(const char* from, std::size_t size) override;
    /// Sends all that was written.
    bool flush();

    bool is_readable() const override { return true; }
    bool is_writable() const override { return true; }
    void get_remote_ip_and_port(std::string&, int&) const override {}
    void get_local_ip_and_port(std::string&, int&) const override {}
    socket_t socket() const override { return socket_; }

private:
    using Clock = std::chrono::steady_clock;

    bool refill();
    /// After a read or a write that gave `result`: sleeps until it is worth trying again, if it ever will be.
    bool awaitRetry(long result, short direction);
    bool awaitSocket(short direction);

    int socket_;
    std::unique_ptr<SSL, void (*)(SSL*)> tls_;
    Milliseconds timePerRequest_;
    Clock::time_point deadline_;
    std::size_t bytesLeft_ = 0;
    std::optional<BackendError> overrun_;

    std::array<char, 8192> buffer_{};
    std::string_view unread_;
    std::string unsent_;
};

} // namespace tc
