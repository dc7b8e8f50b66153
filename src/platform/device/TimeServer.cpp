/*
 * Asks a time server for the time over IPv4 UDP, with one packet each way. A query resolves the
 * address, sends a mostly zero packet, receives the answer into the same buffer and hands the
 * received bytes to the decoder. The decoder needs no socket: it checks who answered and in what
 * state before it trusts the transmit time.
 */
#include "platform/device/TimeServer.h"

#include "platform/device/Descriptor.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <netdb.h>
#include <sys/socket.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <memory>

namespace tc {

namespace {

constexpr std::size_t kPacketSize = 48;
/// No leap warning, version 3, client mode.
constexpr std::uint8_t kRequestHeader = 0x1B;
constexpr unsigned kServerMode = 4;
constexpr unsigned kLeapUnsynchronised = 3;
constexpr unsigned kWorstStratum = 15;
constexpr std::size_t kTransmitTime = 40;
constexpr std::uint64_t kEraSeconds = std::uint64_t{1} << 32U;

std::uint64_t bigEndian(std::span<const std::uint8_t> bytes) {
    std::uint64_t value = 0;
    for (const std::uint8_t byte : bytes) value = value << 8U | byte;
    return value;
}

std::string hostOf(const std::string& address) { return address.substr(0, address.find(':')); }

// A host equal to the whole address means there was no colon, so the standard port is taken. The
// returned pointer owns the address list and frees it.
auto resolve(const std::string& address) {
    const std::string host = hostOf(address);
    const std::string port = host == address ? "123" : address.substr(host.size() + 1);
    const addrinfo wanted{.ai_flags = AI_NUMERICSERV, .ai_family = AF_INET, .ai_socktype = SOCK_DGRAM};
    addrinfo* found = nullptr;
    if (const int problem = getaddrinfo(host.c_str(), port.c_str(), &wanted, &found); problem != 0) {
        throw TimeServerError{fmt::format("{}: {}", address, gai_strerror(problem))};
    }
    return std::unique_ptr<addrinfo, decltype(&freeaddrinfo)>{found, &freeaddrinfo};
}

} // namespace

double queryTimeServer(const std::string& address) {
    const auto server = resolve(address);
    const Descriptor link{socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0)};
    const timeval patience{.tv_sec = 1};
    std::array<std::uint8_t, kPacketSize> packet{kRequestHeader};

    // The chain stops at the first call that fails, so `errno` still tells of that call when the
    // message is made. Connecting a UDP socket sends nothing; it fixes the peer, so that `recv`
    // takes packets from that address only.
    const bool sent = link.valid() && connect(link.get(), server->ai_addr, server->ai_addrlen) == 0 &&
                      setsockopt(link.get(), SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience) == 0 &&
                      send(link.get(), packet.data(), packet.size(), 0) >= 0;
    const ssize_t received = sent ? recv(link.get(), packet.data(), packet.size(), 0) : -1;
    if (received < 0) {
        // A receive timeout shows up as EAGAIN.
        throw TimeServerError{fmt::format("{}: {}", address, errno == EAGAIN ? "no answer" : std::strerror(errno))};
    }
    return readTimeAnswer(std::span{packet}.first(received));
}

double readTimeAnswer(std::span<const std::uint8_t> answer) {
    if (answer.size() < kPacketSize) throw TimeServerError{"the answer is too short"};
    // The header byte packs leap (2 bits), version (3) and mode (3): 0x24 is leap 0, version 4,
    // mode 4, and passes. 0xE4 has leap 3 and is refused.
    const unsigned header = answer[0];
    const unsigned stratum = answer[1];
    if ((header & 7U) != kServerMode) throw TimeServerError{"the answer is not a server's"};
    if (header >> 6U == kLeapUnsynchronised || stratum == 0 || stratum > kWorstStratum) {
        throw TimeServerError{"the server is not synchronised"};
    }

    std::uint64_t seconds = bigEndian(answer.subspan(kTransmitTime, 4));
    const std::uint64_t fraction = bigEndian(answer.subspan(kTransmitTime + 4, 4));
    if (seconds == 0 && fraction == 0) throw TimeServerError{"the answer holds no time"};
    // The counter wraps in 2036. A low value is from after that, not from before 1968.
    if (seconds < kEraSeconds / 2) seconds += kEraSeconds;
    // The fraction counts 2^-32 seconds: 2147483648 * 1000 / 2^32 is 500 ms. It is below 2^32, so
    // the product fits in 64 bits.
    const std::uint64_t milliseconds = seconds * 1000 + fraction * 1000 / kEraSeconds;
    return static_cast<double>(milliseconds) / 1000;
}

// Resolves nothing: a dotted address counts when its first byte is 127, and of the names only
// "localhost" does.
bool isLoopbackAddress(const std::string& address) {
    const std::string host = hostOf(address);
    in_addr number{};
    if (inet_pton(AF_INET, host.c_str(), &number) != 1) return host == "localhost";
    return ntohl(number.s_addr) >> 24U == IN_LOOPBACKNET;
}

} // namespace tc
