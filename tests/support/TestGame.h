#pragma once

#include "client/Playtest.h"
#include "client/ScratchFolder.h"

#include <gtest/gtest.h>

namespace tc {

/// A run of the game that must end cleanly: no fault, no sanitizer report, nothing missing.
class TestGame : public Playtest {
public:
    explicit TestGame(const ScratchFolder& data, const std::vector<std::string>& flags = {})
        : Playtest(data.path(), flags) {}

    ~TestGame() {
        if (running()) EXPECT_EQ(quit(), 0) << log();
        for (const char* complaint :
             {"Fault in", "Missing text", "Missing asset", "Missing glyph", "has no clip", "finds no"}) {
            const std::size_t at = log().find(complaint);
            if (at != std::string::npos) ADD_FAILURE() << log().substr(at, 200);
        }
    }
};

} // namespace tc
