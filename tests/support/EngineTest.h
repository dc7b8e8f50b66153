#pragma once

#include "engine/Engine.h"
#include "engine/core/Fault.h"

#include <gtest/gtest.h>

namespace tc {

/// An empty world on a virtual clock. Any fault in a hook fails the test.
class EngineTest : public testing::Test {
protected:
    explicit EngineTest(const EngineOptions& options = {}) : engine(options) {}
    ~EngineTest() override { EXPECT_EQ(faultCount(), allowedFaults); }

    void runFrames(int count = 1) {
        for (int i = 0; i < count; ++i) engine.runFrame(1.0 / 60);
    }
    void runSeconds(float seconds) { runFrames(roundToInt(seconds * 60)); }

    int allowedFaults = faultCount();
    Engine engine;
};

} // namespace tc
