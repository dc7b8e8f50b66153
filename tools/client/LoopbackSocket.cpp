/*
 * Owns one IPv4 socket and closes it on destruction. Setting up a socket throws a system_error if
 * a step fails, while sending and receiving report trouble through what they return. Only a
 * moved-from object holds -1, which its destructor passes over.
 */
#include "client/LoopbackSocket.h"

#include <array>
#include <stdexcept>
#include <system_error>
#include <utility>

#include <netinet/in.h>
#include <poll.h>
#include <unistd.h>

namespace tc {

namespace {

int checked(int result) {
    if (result < 0) throw std::system_error{errno, std::generic_category(), "socket"};
    return result;
}

int open(LoopbackSocket::Kind kind) {
    // SOCK_CLOEXEC keeps the socket out of programs started later, which could otherwise hold a
    // connection open after this end closes it.
    return socket(AF_INET, (kind == LoopbackSocket::Kind::Tcp ? SOCK_STREAM : SOCK_DGRAM) | SOCK_CLOEXEC, 0);
}

sockaddr_in loopback(int port) { return {AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}}; }

} // namespace

// Results of socket() and accept4() arrive here unchecked, so a failure of either throws before an
// object exists.
LoopbackSocket::LoopbackSocket(int descriptor) : descriptor_(checked(descriptor)) {}
LoopbackSocket::LoopbackSocket(LoopbackSocket&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}

LoopbackSocket::~LoopbackSocket() {
    if (descriptor_ >= 0) close(descriptor_);
}

LoopbackSocket LoopbackSocket::listen(Kind kind) {
    LoopbackSocket made{open(kind)};
    // Port 0 lets the system choose a free one, which port() then looks up.
    const sockaddr_in address = loopback(0);
    checked(bind(made.descriptor_, reinterpret_cast<const sockaddr*>(&address), sizeof address));
    if (kind == Kind::Tcp) checked(::listen(made.descriptor_, SOMAXCONN));
    return made;
}

LoopbackSocket LoopbackSocket::connect(Kind kind, int port) {
    LoopbackSocket made{open(kind)};
    const sockaddr_in address = loopback(port);
    checked(::connect(made.descriptor_, reinterpret_cast<const sockaddr*>(&address), sizeof address));
    return made;
}

LoopbackSocket LoopbackSocket::connectFrom(std::uint32_t from, int port) {
    if (from >> 24 != 127) throw std::invalid_argument{"Only loopback addresses"};
    LoopbackSocket made{open(Kind::Tcp)};
    const sockaddr_in local{AF_INET, 0, {htonl(from)}};
    // Binding before connecting fixes the source address that the server sees; port 0 leaves the
    // source port to the system.
    checked(bind(made.descriptor_, reinterpret_cast<const sockaddr*>(&local), sizeof local));
    const sockaddr_in address = loopback(port);
    checked(::connect(made.descriptor_, reinterpret_cast<const sockaddr*>(&address), sizeof address));
    return made;
}

int LoopbackSocket::port() const {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    checked(getsockname(descriptor_, reinterpret_cast<sockaddr*>(&address), &size));
    return ntohs(address.sin_port);
}

bool LoopbackSocket::await(int milliseconds) const {
    pollfd watched{descriptor_, POLLIN};
    // A closed connection also ends the wait with true, and receive() then gives an empty string
    // at once.
    return poll(&watched, 1, milliseconds) > 0;
}

LoopbackSocket LoopbackSocket::accept() const {
    return LoopbackSocket{accept4(descriptor_, nullptr, nullptr, SOCK_CLOEXEC)};
}

bool LoopbackSocket::send(std::string_view bytes) const {
    // MSG_NOSIGNAL turns a broken connection into false instead of a SIGPIPE. Sending only some of
    // the bytes is false as well.
    return ::send(descriptor_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
}

std::string LoopbackSocket::receive() const {
    std::array<char, 16384> block;
    const ssize_t count = recv(descriptor_, block.data(), block.size(), 0);
    // An error gives an empty string, just as a closed connection does, and so does an empty
    // datagram.
    return {block.data(), count > 0 ? static_cast<std::size_t>(count) : 0};
}

std::string LoopbackSocket::receiveAll() const {
    std::string all;
    for (std::string part = receive(); !part.empty(); part = receive()) all += part;
    return all;
}

} // namespace tc
