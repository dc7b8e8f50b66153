/*
 * Checks how the engine takes in its assets: a missing texture, table rows that break their
 * column's rules, and sound. The sound tests use the loopback output, whose samples can be read
 * back and measured.
 */
#include "engine/assets/Assets.h"
#include "engine/assets/Table.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace tc {
namespace {

TEST(Assets, AMissingOneIsLoggedOnce) {
    const log::Capture log;
    EXPECT_EQ(assets::texture("No/such"), nullptr);
    // The second search fails like the first, but adds nothing to the log.
    EXPECT_EQ(assets::texture("No/such"), nullptr);
    EXPECT_EQ(log.count("No/such"), 1);
    EXPECT_EQ(assets::findTexture("Kit/../Icons/coin"), nullptr);
}

TEST(Assets, ABadRowIsNamedByFileAndRow) {
    const auto readWith = [](const std::string& row) {
        // Returns a function instead of reading at once, because the matcher must make the call
        // itself to catch the error. It keeps its own copy of the row, since it outlives the
        // parameter.
        return [row] {
            // The comment and the header count as rows 1 and 2, and the good row is 3, so the row
            // under test is 4.
            for (const auto& each : Table{"prices.csv", "# A comment\nprice, rare\n5, no\n" + row}) {
                each.integer("price", 1, 9);
                each.flag("rare");
            }
        };
    };
    // 9 is the highest price allowed, and the spaces around a cell do not count. 10 is the first
    // price refused.
    EXPECT_NO_THROW(readWith(" 9 , yes\n")());
    for (const char* row : {"10, no", "5x, no", ", no", "5, maybe", "5", "5, no, extra"}) {
        EXPECT_THAT(readWith(row), testing::ThrowsMessage<FatalError>(testing::StartsWith("prices.csv, row 4: ")))
            << row;
    }
}

class Heard : public EngineTest {
protected:
    Heard() : EngineTest({.audio = AudioOutput::Loopback}) {}

    float loudest(int frames) {
        // Holds one frame of sound, a sixtieth of a second, in two channels.
        std::vector<float> samples(2 * Mixer::kLoopbackRate / 60);
        float peak = 0;
        for (int i = 0; i < frames; ++i) {
            runFrames();
            mixer().listen(samples);
            peak = std::max(peak, std::ranges::max(samples));
        }
        return peak;
    }
};

TEST_F(Heard, ASnapshotSilencesOnlyItsOwnGroup) {
    auto& source = world().create("Speaker").add<AudioSource>(assets::sound("Sounds/click"));
    mixer().snapshot = {.music = 0, .effects = 1};
    source.play();
    EXPECT_GT(loudest(10), 0.05F);
    EXPECT_FALSE(source.isPlaying());

    source.group = AudioGroup::Music;
    // Looping keeps the source playing through all ten frames, so the silence must come from the
    // snapshot and not from the click's end.
    source.loop = true;
    source.play();
    EXPECT_LT(loudest(10), 0.001F);
    EXPECT_TRUE(source.isPlaying());
}

} // namespace
} // namespace tc
