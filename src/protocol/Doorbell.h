#pragma once

#include <chrono>
#include <optional>

namespace tc {

/// Lets one thread sleep on a socket until another wants it.
class Doorbell {
public:
    Doorbell();
    ~Doorbell();
    Doorbell(const Doorbell&) = delete;
    Doorbell& operator=(const Doorbell&) = delete;

    void ring() const;
    /// Sleeps until a ring, something to read on `socket` (-1 for none), or the end of `limit`.
    void wait(int socket, std::optional<std::chrono::milliseconds> limit = {}) const;

private:
    int descriptor_;
};

} // namespace tc
