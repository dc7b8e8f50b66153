/*
 * Writes a POST by hand and reads the reply from a blocking socket that later calls use again, so
 * a response has to be taken whole before the next request goes out.
 */
#include "client/BareCaller.h"

#include <fmt/core.h>

namespace tc {

std::string BareCaller::request(std::string_view path, std::string_view token, std::string_view body) {
    return fmt::format("POST {} HTTP/1.1\r\nAuthorization: Bearer {}\r\nContent-Length: {}\r\n\r\n{}", path, token,
                       body.size(), body);
}

std::string BareCaller::exchange(const std::string& request) {
    constexpr std::string_view kLength = "Content-Length: ";
    if (!socket_.send(request)) return {};
    std::string response;
    for (std::string part = socket_.receive(); !part.empty(); part = socket_.receive()) {
        response += part;
        const std::size_t headEnd = response.find("\r\n\r\n");
        if (headEnd == std::string::npos) continue;
        const std::size_t length = std::stoul(response.substr(response.find(kLength) + kLength.size(), 10));
        // A response can arrive in several parts, so this is worked out afresh after each one.
        // With the head ending at 100 and a length of 50, it is whole at 154 bytes.
        if (response.size() < headEnd + 4 + length) continue;
        return response.starts_with("HTTP/1.1 200") ? response.substr(headEnd + 4) : "";
    }
    return {};
}

} // namespace tc
