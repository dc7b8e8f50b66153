#pragma once

#include <optional>
#include <string>

namespace tc {

/// Where an http or https address leads.
struct Url {
    bool secure = false;
    std::string host;
    int port = 0;

    static std::optional<Url> parse(const std::string& text);
    bool isLoopback() const;
};

} // namespace tc
