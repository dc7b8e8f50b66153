/*
 * Builds the challenges from two tables and hands a chosen one to the settings object before its
 * scene loads. Kicks are grouped by challenge first, then objectives are attached, and last the
 * counts and coins are derived. A button carries its own copy of a challenge, which `LoadLevel`
 * passes to `ChallengeLevelSettings` for the next scene to read.
 */
#include "game/career/challenge/ChallengeLevelSetter.h"

#include "engine/assets/Table.h"
#include "engine/scene/Scenes.h"
#include "game/career/challenge/ChallengeLevelSettings.h"
#include "game/shooting/Field.h"

namespace tc {

namespace {

constexpr int kChallengeCount = 10;
constexpr float kWallDistance = 10;
/// A win pays this many coins for each challenge's number: the later ones are harder.
constexpr int kCoinsPerChallenge = 10;

Challenge::PhaseInfoInspector readKick(const Table::Row& row) {
    const Vec3 ball{row.number("x", -20, 20), field::kBallRadius, row.number("z", -32, -12)};
    // The aim point has the ball's height, so the direction is level. For a ball at x 0, z -20
    // with `shields` 0 it is (0, 0, 1), which puts the wall at z -10, facing back to the ball. The
    // factor (1, 0, 1) sets the wall on the ground.
    const Vec3 toGoal = normalized(Vec3{row.number("shields", -4, 4), ball.y, 0} - ball);
    return {.ballPosition = ball,
            .barrierPosition = (ball + toGoal * kWallDistance) * Vec3{1, 0, 1},
            .barrierRotation = toEuler(lookRotation(-toGoal)),
            .goalKeeper = row.flag("keeper"),
            .wall = row.flag("wall")};
}

std::vector<Challenge> readChallenges() {
    std::vector<Challenge> challenges(kChallengeCount);
    const auto challengeOf = [&](const Table::Row& row) -> Challenge& {
        return challenges[row.integer("challenge", 1, kChallengeCount) - 1];
    };
    // Kicks must be read first: their number is the upper limit for an objective's goals below.
    for (const Table::Row& row : Table::load("challenge-kicks")) challengeOf(row).phases.push_back(readKick(row));
    for (const Table::Row& row : Table::load("challenges")) {
        // The names must keep the order of `Area`, as the choice is turned straight into that
        // enum.
        const Area area{row.choice(
            "area", {"top", "left", "right", "centre", "leftCorner", "rightCorner", "none", "anyCorner", "anywhere"})};
        const int kicks = static_cast<int>(challengeOf(row).phases.size());
        challengeOf(row).objectives.push_back({.area = area, .totalGoals = row.integer("goals", 1, kicks)});
    }
    for (int i = 0; i < kChallengeCount; ++i) {
        challenges[i].levelNumber = i;
        challenges[i].numberOfPhases = static_cast<int>(challenges[i].phases.size());
        challenges[i].currencyToEarn = kCoinsPerChallenge * (i + 1);
    }
    return challenges;
}

} // namespace

const std::vector<Challenge>& challengeTable() {
    // Read on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<Challenge> challenges = readChallenges();
    return challenges;
}

void ChallengeLevelSetter::LoadLevel() const {
    if (ChallengeLevelSettings::Instance->SetLevel(*this)) scenes().load("ChallengeLevel");
}

} // namespace tc
