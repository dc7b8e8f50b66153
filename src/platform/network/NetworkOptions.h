#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace tc {

struct NetworkOptions {
    /// The server's address, such as "https://example.org:8750". It is asked off the main thread, so it may wait for
    /// a server that is still starting. Empty when there is none.
    std::function<std::string()> serverUrl = [] { return std::string{}; };
    /// 0 for the port of that address.
    int roomsPort = 0;

    bool allowPlainHttp = false;
    /// A PEM file to trust in place of the system's authorities.
    std::string trustedCertificate = {};
    bool loopbackOnly = false;

    /// On a virtual clock, a frame begins by waiting this long for the answers to what earlier frames asked, so that
    /// each comes on the very next frame. Zero in real time, where no frame ever waits.
    std::chrono::milliseconds frameWait{0};
};

} // namespace tc
