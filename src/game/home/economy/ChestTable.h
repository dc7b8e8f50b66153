// The star chests, in the order in which the career's stars fill them.
#pragma once

#include <span>
#include <vector>

namespace tc {

struct ChestItem {
    /// The wardrobe item that it unlocks.
    int category = 0;
    int index = 0;
    int starsReq = 1;
};

const std::vector<ChestItem>& chestTable();

struct ChestProgress {
    /// The chests that are full, which is also the index of the one that is filling.
    int opened = 0;
    /// The stars in that one.
    int stars = 0;

    bool operator==(const ChestProgress&) const = default;
};

ChestProgress chestProgress(std::span<const ChestItem> chests, int totalStars);

/// Unlocks the chest's item, and answers whether it was locked. One that is owned or worn stays so.
bool unlockItem(std::vector<std::vector<int>>& equipments, const ChestItem& chest);

} // namespace tc
