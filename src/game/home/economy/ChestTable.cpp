/*
 * Loads the chest list from the "chests" table and turns a star total into chests filled and a
 * remainder.
 */
#include "game/home/economy/ChestTable.h"

#include "engine/assets/Table.h"
#include "game/core/PlayerState.h"

namespace tc {

namespace {

std::vector<ChestItem> loadChests() {
    std::vector<ChestItem> chests;
    for (const Table::Row& row : Table::load("chests")) {
        chests.push_back({.category = row.choice("category", {"shirt", "shorts", "boots", "ball"}),
                          .index = row.integer("item", 1, 14),
                          // One level's stars must not fill two chests.
                          .starsReq = row.integer("stars", 3, 1000)});
    }
    return chests;
}

} // namespace

// The table is read on the first call, and the same list is handed out after that.
const std::vector<ChestItem>& chestTable() {
    static const std::vector<ChestItem> chests = loadChests();
    return chests;
}

// Each full chest takes its stars off the total: chests of 10 and 20 with 15 stars give one opened
// and 5 in the second. An exact fill counts as opened, and a negative total counts as 0.
ChestProgress chestProgress(std::span<const ChestItem> chests, int totalStars) {
    ChestProgress progress{.stars = std::max(totalStars, 0)};
    for (const ChestItem& chest : chests) {
        if (progress.stars < chest.starsReq) break;
        progress.stars -= chest.starsReq;
        ++progress.opened;
    }
    return progress;
}

bool unlockItem(std::vector<std::vector<int>>& equipments, const ChestItem& chest) {
    // An item beyond the end of the player's lists is left alone and reported as not newly
    // unlocked.
    if (chest.category >= std::ssize(equipments) || chest.index >= std::ssize(equipments[chest.category])) return false;
    int& state = equipments[chest.category][chest.index];
    if (state >= PlayerState::kUnlocked) return false;
    state = PlayerState::kUnlocked;
    return true;
}

} // namespace tc
