/*
 * Reads the cup table on first use and finds the cup that a level belongs to.
 */
#include "game/career/Cups.h"

#include "engine/assets/Table.h"
#include "game/career/LevelTable.h"

namespace tc {

namespace {

std::vector<Cup> readCups() {
    const Table table = Table::load("cups");
    table.expectRows(kCupsPerStage);
    std::vector<Cup> cups;
    for (const Table::Row& row : table) {
        cups.push_back({row.text("name"), row.color("light"), row.color("dark"), row.integer("chances", 0, 100),
                        row.integer("reward", 0)});
        // 250 passes and 255 is reported against its row.
        if (cups.back().reward % 10 != 0) row.fail("the reward must be a multiple of 10");
    }
    return cups;
}

} // namespace

const std::vector<Cup>& cupTable() {
    // Built once and kept until the program ends, so references to its cups stay valid.
    static const std::vector<Cup> cups = readCups();
    return cups;
}

// Levels count from 1, so level 1 falls to index 0 and level `kLevelsPerCup` + 1 to index 1.
const Cup& cupOfLevel(int level) {
    return cupTable().at(std::clamp((level - 1) / kLevelsPerCup, 0, kCupsPerStage - 1));
}

} // namespace tc
