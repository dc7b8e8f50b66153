// A bad line between one game and the room relay: it passes UDP datagrams both ways, and loses a share of them.
// Give the game its port as the setting server.rooms_port.
#pragma once

#include "client/LoopbackSocket.h"

#include <atomic>
#include <thread>

namespace tc {

class LossyRelay {
public:
    /// `loss` is 0 to 1.
    LossyRelay(int serverPort, double loss);

    int port() const { return front_.port(); }
    int dropped() const { return dropped_; }
    void setLoss(double loss) { loss_ = loss; }

private:
    void run(const std::stop_token& stop);

    LoopbackSocket front_;
    LoopbackSocket back_;
    std::atomic<double> loss_;
    std::atomic<int> dropped_ = 0;
    std::jthread thread_;
};

} // namespace tc
