/*
 * Carries the bytes of one client's socket, through OpenSSL when tls_ is set, within limits of
 * time and size. awaitRequest() must come before the reads of each request, as it sets deadline_
 * and bytesLeft_. read() serves from unread_, a view into buffer_ that refill() renews, while
 * write() only gathers into unsent_ until flush(). Once overrun_ is set it stays, and every later
 * read() fails.
 */
#include "server/http/ClientStream.h"

#include <poll.h>

namespace tc {

namespace {

constexpr std::size_t kMaxHeaderBytes = 8 * 1024;
constexpr std::chrono::milliseconds kLingerTime{200};

} // namespace

ClientStream::ClientStream(int socket, SSL_CTX* tls, Milliseconds timePerRequest)
    : socket_(socket), tls_(tls ? SSL_new(tls) : nullptr, SSL_free), timePerRequest_(timePerRequest) {
    if (!tls) return;
    if (!tls_ || SSL_set_fd(tls_.get(), socket) != 1) throw std::runtime_error{"There is no memory for TLS"};
    // The handshake happens inside the first SSL_read or SSL_write, so it counts against that
    // call's deadline.
    SSL_set_accept_state(tls_.get());
}

bool ClientStream::awaitRequest(Milliseconds patience) {
    deadline_ = Clock::now() + patience;
    if (unread_.empty() && !refill()) return false;
    deadline_ = Clock::now() + timePerRequest_;
    bytesLeft_ = kMaxHeaderBytes + kMaxRequestBytes;
    return true;
}

void ClientStream::linger() {
    shutdown(socket_, SHUT_WR);
    deadline_ = Clock::now() + kLingerTime;
    while (awaitSocket(POLLIN) && recv(socket_, buffer_.data(), buffer_.size(), 0) > 0) {
    }
}

ssize_t ClientStream::read(char* into, std::size_t size) {
    if (bytesLeft_ == 0) overrun_ = {BackendError::kTooLarge, "The request is too large"};
    // What was written goes out before the wait for more, since the client may be waiting for it.
    if (overrun_ || (unread_.empty() && !(flush() && refill()))) return -1;
    const std::size_t count = unread_.copy(into, std::min(size, bytesLeft_));
    unread_.remove_prefix(count);
    bytesLeft_ -= count;
    return static_cast<ssize_t>(count);
}

ssize_t ClientStream::write(const char* from, std::size_t size) {
    unsent_.append(from, size);
    return static_cast<ssize_t>(size);
}

bool ClientStream::flush() {
    if (!unsent_.empty()) deadline_ = Clock::now() + timePerRequest_;
    while (!unsent_.empty()) {
        // SSL_get_error also looks at the thread's error queue, where an old entry would pass for
        // a failure of this call.
        ERR_clear_error();
        const long sent = tls_ ? SSL_write(tls_.get(), unsent_.data(), static_cast<int>(unsent_.size()))
                               : send(socket_, unsent_.data(), unsent_.size(), MSG_NOSIGNAL);
        if (sent > 0) {
            unsent_.erase(0, sent);
        } else if (!awaitRetry(sent, POLLOUT)) {
            return false;
        }
    }
    return true;
}

bool ClientStream::refill() {
    long received = 0;
    do {
        ERR_clear_error();
        received = tls_ ? SSL_read(tls_.get(), buffer_.data(), static_cast<int>(buffer_.size()))
                        : recv(socket_, buffer_.data(), buffer_.size(), 0);
    } while (received <= 0 && awaitRetry(received, POLLIN));
    // This replaces the old view, so callers refill only when unread_ is empty; a failure leaves
    // it empty.
    unread_ = {buffer_.data(), static_cast<std::size_t>(std::max(received, 0L))};
    return received > 0;
}

bool ClientStream::awaitRetry(long result, short direction) {
    if (!tls_) return result < 0 && (errno == EAGAIN || errno == EINTR) && awaitSocket(direction);
    const int wanted = SSL_get_error(tls_.get(), static_cast<int>(result));
    // TLS may have to read before it can write, or the reverse, so `direction` counts only for
    // plain sockets.
    if (wanted == SSL_ERROR_WANT_READ) return awaitSocket(POLLIN);
    return wanted == SSL_ERROR_WANT_WRITE && awaitSocket(POLLOUT);
}

bool ClientStream::awaitSocket(short direction) {
    // Rounded up, so that 0.4 ms left still waits 1 ms instead of counting as late.
    const auto left = std::chrono::ceil<Milliseconds>(deadline_ - Clock::now()).count();
    pollfd watched{socket_, direction};
    if (left > 0 && poll(&watched, 1, static_cast<int>(left)) != 0) return true;
    overrun_ = {BackendError::kTooSlow, "The request took too long to arrive"};
    return false;
}

} // namespace tc
