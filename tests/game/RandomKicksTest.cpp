// Kicks of every kind at a real keeper and wall, watched at each physics step.
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "game/shooting/Field.h"
#include "game/shooting/keeper/GoalKeeperLevel.h"
#include "support/PitchTest.h"

namespace tc {

namespace {

// The near face lies one ball radius beyond z = 0, so a centre inside this box means that the
// whole ball is past that plane.
bool inTheNet(Vec3 ball) {
    return Bounds{{-field::kPostX, 0, field::kBallRadius}, {field::kPostX, field::kBarY, field::kNetDepth}}.contains(
        ball);
}

/// Counts the steps in which the ball sank deep into something solid.
class Linesman final : public Component {
public:
    int passesThrough = 0;
    std::map<std::string, int> contacts;

private:
    /// From the ball's centre: over a quarter of the longest step, so that nothing slips between two looks.
    static constexpr float kTooDeep = 0.08F;

    // The colliders are collected once, so those created after this point are not watched.
    // Triggers stop nothing, and the ball would otherwise be measured against itself.
    void start() override {
        colliders_ = world().root().getAllInChildren<Collider>();
        std::erase_if(colliders_, [](Collider* each) { return each->isTrigger || each->object().tag == tags::kBall; });
        Shoot::EventOnCollisionEnter.subscribe(*this, [this](const Collision& hit) {
            const std::string& tag = hit.other.object().tag;
            ++contacts[tag];
            // A man can move onto the ball between two steps; what counts is that he stops it.
            stoppedByAMan_ |= tag == tags::kWall || tag == tags::kGoalKeeper;
        });
    }

    // Judges the step that has just ended against the solids noted in the previous call, then
    // notes them afresh for the next one.
    void fixedUpdate() override {
        const ShootAI& ball = *ShootAI::shareAI;
        const Vec3 to = ball._ball->position();
        // The exchange yields the previous position while storing the new one, so this is the
        // middle of the step. It runs even when the ball is not flying, which gives the first step
        // of a flight a true starting point.
        const Vec3 halfway = (std::exchange(last_, to) + to) / 2.0F;
        const bool flying = ball.IsShoot() && !ball.heldByKeeper();
        // The flag must be read first: behind `flying` the exchange could be skipped, and an old
        // contact would then excuse a later step.
        if (!std::exchange(stoppedByAMan_, false) && flying) {
            for (const Solid& solid : solids_) {
                passesThrough += std::min(solid.nearestTo(halfway).distance, solid.nearestTo(to).distance) < kTooDeep;
            }
        }
        // The list stays empty while the ball is not flying, so the first step of a flight is
        // measured against nothing.
        solids_.clear();
        for (const Collider* each : colliders_) {
            if (flying && each->activeAndEnabled()) solids_.push_back(each->solid());
        }
    }

    std::vector<Collider*> colliders_;
    /// As they stood for the last step.
    std::vector<Solid> solids_;
    Vec3 last_;
    bool stoppedByAMan_ = false;
};

class RandomKicks : public PitchTest, public testing::WithParamInterface<int> {
protected:
    // Needs frameSeconds to be set, since it gives one point per frame: a stroke of 0.1 to 0.5
    // seconds has 7 to 31 points at 60 frames a second.
    std::vector<Vec2> randomStroke() {
        const Vec2 from{0.5F, 0.18F};
        const Vec2 to{chance_.range(0.12F, 0.88F), chance_.range(0.4F, 0.72F)};
        const float bow = chance_.range(-0.2F, 0.2F);
        const int frames = roundToInt(chance_.range(0.1F, 0.5F) / frameSeconds);
        std::vector<Vec2> stroke;
        for (int frame = 0; frame <= frames; ++frame) {
            const float t = static_cast<float>(frame) / static_cast<float>(frames);
            // The factor 4t(1 - t) is 0 at both ends and 1 halfway, so a bow of 0.2 shifts the
            // middle by 0.2 and leaves the ends in place.
            stroke.push_back(lerp(from, to, t) + Vec2{bow * 4 * t * (1 - t), 0});
        }
        return stroke;
    }

    void play(int kicks) {
        frameSeconds = 1.0F / static_cast<float>(GetParam());
        open();
        const auto& linesman = world().create("Linesman").add<Linesman>();
        int goals = 0;
        for (int kick = 0; kick < kicks; ++kick) {
            GoalKeeperLevel::share->setLevel(chance_.range(0, 11));
            pitch->turns.setIsWallKick(kick % 2 == 0);
            ASSERT_TRUE(untilReady());
            // Cleared only once the pitch is ready, so that the count below covers this kick
            // alone.
            verdicts.clear();
            swipe(randomStroke());
            ASSERT_TRUE(pitch->ball.IsShoot()) << "kick " << kick;

            bool netted = false;
            // `before` is copied when the lambda is made, while `netted` is shared: the condition
            // also looks at the ball each time it is asked, because the ball may have left the net
            // by the time the turn changes.
            ASSERT_TRUE(runUntil([&, before = turns] {
                netted |= inTheNet(ballPosition()) && !pitch->ball.heldByKeeper();
                return turns > before;
            })) << "no turn followed kick "
                << kick;
            ASSERT_EQ(verdicts.size(), 1) << "kick " << kick;
            // Checked in one direction only: a scoring verdict without a sighting in the net does
            // not fail.
            if (netted) EXPECT_NE(verdicts[0], Area::None) << "kick " << kick << " ended in the net";
            goals += verdicts[0] != Area::None;
        }
        EXPECT_EQ(linesman.passesThrough, 0);
        RecordProperty("goals", goals);
        for (const auto& [tag, count] : linesman.contacts) RecordProperty("contacts_" + tag, count);
    }

private:
    // A fixed seed, and a new fixture for each test, let a failing kick be found again by its
    // number.
    Random chance_{7};
};

class LongRandomKicks : public RandomKicks {};

TEST_P(RandomKicks, EachGetsOneTrueVerdictAndANextTurn) { play(40); }
TEST_P(LongRandomKicks, EachGetsOneTrueVerdictAndANextTurn) { play(2500); }

INSTANTIATE_TEST_SUITE_P(, RandomKicks, testing::Values(30, 60));
INSTANTIATE_TEST_SUITE_P(, LongRandomKicks, testing::Values(30, 60));

} // namespace

} // namespace tc
