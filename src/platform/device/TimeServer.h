// One SNTP query (RFC 4330). Times are seconds since 1900-01-01 00:00:00 UTC.
#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>

namespace tc {

class TimeServerError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Asks "host" or "host:port", and blocks for up to a second after the name is resolved.
/// Every failure is a `TimeServerError`.
double queryTimeServer(const std::string& address);

/// The transmit time of an answer, to the millisecond. Refuses what is not a synchronised server's.
double readTimeAnswer(std::span<const std::uint8_t> answer);

bool isLoopbackAddress(const std::string& address);

} // namespace tc
