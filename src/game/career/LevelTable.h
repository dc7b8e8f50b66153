// The career's levels and the tuning of their stars, from `content/tables/`.
#pragma once

#include "game/career/LevelData.h"

#include <array>
#include <vector>

namespace tc {

inline constexpr int kLevelsPerCheckpoint = 6;
/// The last level of each cup is its tournament.
inline constexpr int kLevelsPerCup = 12;
inline constexpr int kCupsPerStage = 9;
inline constexpr int kLevelsPerStage = kLevelsPerCup * kCupsPerStage;
inline constexpr int kStageCount = 2;
inline constexpr int kMaxStars = 3;
inline constexpr int kTopSkill = 9;

enum class LevelMode { freeKick, penalty, tournament, palo, dianaStatic, boxTakeDown, circles, goalSpot, dianaMobile };
enum class GameLimit { shots, timer };
enum class ScoreType { points, goals };

struct LevelRow {
    LevelMode selectedGameMode = LevelMode::freeKick;
    GameLimit gameLimit = GameLimit::shots;
    ScoreType scoreType = ScoreType::points;
    /// A timer level lasts three seconds for each.
    int maxShots = 5;
    int cost = 0;
    /// The map does not use it: there the keeper's level follows the level's number.
    int GKLevel = 0;
    bool wall = false;
    int goldReward = 0;
    int silverReward = 0;
    int bronzeReward = 0;
    int star3Req = 0;
    int star2Req = 0;
    int star1Req = 0;
    int grade = 0;
    int starsGot = 0;
    /// From 1.
    int checkPointNumber = 0;
    int giftDiamonds = 0;
};

struct StarTuning {
    /// The difficulty class of each level.
    std::vector<int> levelingDifficulty;
    /// Three for each class.
    std::vector<float> starsModifiers;
    std::vector<float> difficultyModifiers;
    /// By skill level.
    std::vector<float> learningCurveModifiers;
    std::vector<int> skillLevelUpReq;
};

struct LevelTable {
    /// By level number. Their stars are those of a beginner.
    std::vector<LevelRow> levels;
    StarTuning tuning;
};

const LevelTable& levelTable();

/// The points for star 0, 1 or 2 of a level, for a player of this skill: a multiple of 25.
int starRequirement(const LevelRow& row, int level, int star, int skill, const StarTuning& tuning);

int keeperLevelFor(int level);

/// What the carrier takes from a row. The level's number is the caller's to set.
LevelSettings settingsOf(const LevelRow& row);

} // namespace tc
