#pragma once

#include "client/ScratchFolder.h"
#include "platform/device/Device.h"
#include "platform/network/OnlineServices.h"
#include "support/EngineTest.h"

#include <thread>

namespace tc {

/// A device whose online services can be pointed at any server.
class OnlineTest : public EngineTest {
protected:
    /// Each answer comes on the frame after its question.
    static NetworkOptions inStep(const std::string& url) {
        return {.serverUrl = [url] { return url; }, .loopbackOnly = true, .frameWait = std::chrono::seconds{30}};
    }

    /// As in a window: no frame waits.
    static NetworkOptions inRealTime(const std::string& url) {
        return {.serverUrl = [url] { return url; }, .loopbackOnly = true};
    }

    /// Quits and starts again, on the same data folder.
    void start(const NetworkOptions& network) {
        online.reset();
        online.emplace(OnlineOptions{network});
    }

    /// Runs frames that take no time of the engine's clock, for a real minute at most.
    testing::AssertionResult eventually(const std::function<bool()>& condition) {
        for (int tries = 0; tries < 30'000; ++tries) {
            engine.runFrame(0);
            if (condition()) return testing::AssertionSuccess();
            std::this_thread::sleep_for(std::chrono::milliseconds{2});
        }
        return testing::AssertionFailure() << "it never happened";
    }

    ScratchFolder data;
    Device device{{.dataFolder = data.path(), .language = "English", .simulated = true}};
    std::optional<OnlineServices> online;
};

} // namespace tc
