// One connection to the room relay, on a thread of its own, so that neither a name look-up holds up a frame nor a long
// frame costs the connection.
#pragma once

#include "platform/network/NetworkOptions.h"
#include "protocol/Doorbell.h"
#include "protocol/RoomMessages.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace tc {

class PacketHost;

class RoomLink {
public:
    struct Arrivals {
        std::vector<room::Notice> notices;
        /// Why the connection ended, after these notices; null while it lasts.
        const char* ending = nullptr;
    };

    /// With `needsFrames` it hangs up when nobody has called `take` for a while, as in a minimised game.
    RoomLink(NetworkOptions options, bool needsFrames);
    /// Hangs up, and waits a second at most for that.
    ~RoomLink();
    RoomLink(const RoomLink&) = delete;
    RoomLink& operator=(const RoomLink&) = delete;

    void send(room::Request request);
    /// What was sent before still arrives.
    void hangUp();
    Arrivals take();

    /// Waits until the relay has answered all that was sent, or the connection has ended. False if neither came in
    /// time.
    bool settle(std::chrono::milliseconds limit);

private:
    using Clock = std::chrono::steady_clock;

    const char* run();
    const char* receive(PacketHost& host);
    /// True once it is time to hang up.
    bool sendQueued(PacketHost& host);

    NetworkOptions options_;
    bool needsFrames_;
    bool connected_ = false;
    Doorbell doorbell_;

    std::mutex mutex_;
    std::condition_variable settled_;
    std::vector<std::string> outbox_;
    Arrivals inbox_;
    Clock::time_point lastTaken_ = Clock::now();
    bool unsettled_ = false;
    int echoesDue_ = 0;
    bool hangingUp_ = false;

    std::thread thread_;
};

} // namespace tc
