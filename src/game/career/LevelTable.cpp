/*
 * Reads the career's levels and their tuning from content tables, and turns a row into star
 * requirements and carrier settings. levelTable loads everything on its first call and hands out
 * the same table afterwards. The difficulty classes and skills are read first, since loading a
 * level works out its stars for every skill as a check. The map uses the same formula,
 * starRequirement, for the player's own skill.
 */
#include "game/career/LevelTable.h"

#include "engine/assets/Table.h"

#include <algorithm>

namespace tc {

namespace {

constexpr int kSecondsPerShot = 3;
constexpr int kPointsStep = 25;
/// Ten shots, each of them in a corner.
constexpr int kBestShotCodes = 30;

int perfectShot(LevelMode mode) {
    if (mode == LevelMode::dianaStatic) return 150;
    return mode == LevelMode::circles ? 200 : 100;
}

// The position of a name in the returned list is the number of its class. The star factors go into
// one flat list, so there must be exactly three to a class.
std::vector<std::string> readDifficulties(StarTuning& tuning) {
    std::vector<std::string> names;
    for (const Table::Row& row : Table::load("difficulties")) {
        names.push_back(row.text("class"));
        tuning.difficultyModifiers.push_back(row.number("factor", 0.01F, 10));
        for (const char* star : {"star1", "star2", "star3"}) tuning.starsModifiers.push_back(row.number(star, 0, 10));
    }
    return names;
}

void readSkills(StarTuning& tuning) {
    const Table skills = Table::load("skills");
    skills.expectRows(kTopSkill + 1);
    for (const Table::Row& row : skills) {
        tuning.learningCurveModifiers.push_back(row.number("factor", 0.01F, 10));
        tuning.skillLevelUpReq.push_back(row.integer("levelUp", 1, kBestShotCodes));
    }
}

// The choices stand in the order of the enums, as their position becomes the enum's value;
// reordering one side alone would change the modes. The checkpoint rounds up: level 6 gives 11 / 6
// = 1 and level 7 gives 12 / 6 = 2.
LevelRow readLevel(const Table::Row& row, int level) {
    return {
        .selectedGameMode = LevelMode{row.choice("mode", {"freeKick", "penalty", "tournament", "palo", "dianaStatic",
                                                          "boxTakeDown", "circles", "goalSpot", "dianaMobile"})},
        .gameLimit = GameLimit{row.choice("limit", {"shots", "timer"})},
        .scoreType = ScoreType{row.choice("score", {"points", "goals"})},
        .maxShots = row.integer("shots", 1, 99),
        .cost = row.integer("cost", 0, 5),
        .GKLevel = keeperLevelFor(level),
        .wall = row.flag("wall"),
        .goldReward = row.integer("chest1", 0),
        .silverReward = row.integer("chest2", 0),
        .bronzeReward = row.integer("chest3", 0),
        .star3Req = row.integer("star3", 0),
        .star2Req = row.integer("star2", 0),
        .star1Req = row.integer("star1", 0),
        .checkPointNumber = (level + kLevelsPerCheckpoint - 1) / kLevelsPerCheckpoint,
        .giftDiamonds = row.integer("gift", 0),
    };
}

LevelTable readLevelTable() {
    LevelTable table;
    const std::vector<std::string> classes = readDifficulties(table.tuning);
    readSkills(table.tuning);

    const Table rows = Table::load("levels");
    rows.expectRows(kLevelsPerStage + 1);
    for (const Table::Row& row : rows) {
        const int level = static_cast<int>(table.levels.size());
        // Levels are looked up by position, so the number in the row has to equal it.
        row.integer("level", level, level);
        const auto difficulty = std::ranges::find(classes, row.text("difficulty"));
        if (difficulty == classes.end()) row.fail("no such difficulty class");
        // Has to come before the stars, as starRequirement looks up the class by level number.
        table.tuning.levelingDifficulty.push_back(static_cast<int>(difficulty - classes.begin()));

        LevelRow& added = table.levels.emplace_back(readLevel(row, level));
        // Down to the beginner, whose numbers the row keeps.
        for (int skill = kTopSkill; skill >= 0; --skill) {
            added.star1Req = starRequirement(added, level, 0, skill, table.tuning);
            added.star2Req = starRequirement(added, level, 1, skill, table.tuning);
            added.star3Req = starRequirement(added, level, 2, skill, table.tuning);
            // Tested after rounding, which can make two stars equal: 110 and 120 both become 100.
            // A first star under 25 points becomes 0 and fails as well.
            const bool rising =
                0 < added.star1Req && added.star1Req < added.star2Req && added.star2Req < added.star3Req;
            if (!rising && added.selectedGameMode != LevelMode::tournament)
                row.fail("each star must need more points than the one before");
        }
    }
    return table;
}

} // namespace

const LevelTable& levelTable() {
    static const LevelTable table = readLevelTable();
    return table;
}

int starRequirement(const LevelRow& row, int level, int star, int skill, const StarTuning& tuning) {
    if (star < 0 || star >= kMaxStars) return 0;
    // These two modes take their numbers from the row as they are, so working them out again for
    // another skill changes nothing.
    if (row.selectedGameMode == LevelMode::tournament || row.selectedGameMode == LevelMode::boxTakeDown)
        return std::array{row.star1Req, row.star2Req, row.star3Req}.at(star);

    const int difficulty = tuning.levelingDifficulty.at(level);
    // With made-up factors, 10 free kicks give 10 * 100 = 1000, then 1000 * 0.8 * 0.9 * 0.6 = 432;
    // 432 / 25 is cut to 17, so the star needs 425 points.
    auto points = static_cast<float>(row.maxShots * perfectShot(row.selectedGameMode));
    points *= tuning.difficultyModifiers.at(difficulty);
    points *= tuning.learningCurveModifiers.at(std::clamp(skill, 0, kTopSkill));
    points *= tuning.starsModifiers.at(kMaxStars * difficulty + star);
    return kPointsStep * static_cast<int>(points / kPointsStep);
}

// Level 9 gives 0, level 37 gives 3, and from level 100 on it stays at 10.
int keeperLevelFor(int level) { return std::min(level / 10, 10); }

LevelSettings settingsOf(const LevelRow& row) {
    // Five shots on a timer become 15 seconds, while the stars still reckon with five shots.
    const bool timed = row.gameLimit == GameLimit::timer;
    return {
        .SelectedGameMode = static_cast<int>(row.selectedGameMode),
        .IsTimer = timed,
        .IsPoints = row.scoreType == ScoreType::points,
        .MaxShots = timed ? kSecondsPerShot * row.maxShots : row.maxShots,
        .GoldRew = row.goldReward,
        .SilverRew = row.silverReward,
        .BronzeRew = row.bronzeReward,
        .GoldReq = row.star3Req,
        .SilverReq = row.star2Req,
        .BronzeReq = row.star1Req,
        .Cost = row.cost,
        .isWallKick = row.wall,
        .GKLevel = row.GKLevel,
        .checkpointnumber = row.checkPointNumber,
        .DianaMobile = row.selectedGameMode == LevelMode::dianaMobile,
        .Tournament = row.selectedGameMode == LevelMode::tournament,
    };
}

} // namespace tc
