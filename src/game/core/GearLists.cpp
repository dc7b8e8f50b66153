/*
 * Repairs and unlocks entries in the per-category gear lists, working in place on the codes of
 * `PlayerState::GearState`.
 */
#include "game/core/GearLists.h"

#include <algorithm>

namespace tc {

namespace {

constexpr std::size_t kSkins = 4;
constexpr std::size_t kLastChestItem = 9;

} // namespace

void fillGearLists(PlayerState::Lists& gear, const std::vector<int>& amounts) {
    gear.resize(std::max(gear.size(), amounts.size()));
    for (std::size_t category = 0; category < amounts.size(); ++category) {
        std::vector<int>& items = gear[category];
        // Lists only grow: existing codes stay, and an empty category with an amount of 3 becomes
        // equipped, locked, locked.
        while (std::ssize(items) < amounts[category]) {
            items.push_back(items.empty() ? PlayerState::kEquipped : PlayerState::kLocked);
        }
    }
}

void unlockChestItems(PlayerState::Lists& gear, int stars, const std::vector<int>& starsPerReward) {
    auto cost = starsPerReward.begin();
    // Goes across the categories for item 1, then for item 2, and so on. Item 0 is passed over.
    for (std::size_t item = 1; item <= kLastChestItem; ++item) {
        for (std::vector<int>& items : gear) {
            // The cost must be strictly below the stars left: 10 stars against costs 3, 3 and 4
            // unlock two items, as 4 is not below the remaining 4.
            if (cost == starsPerReward.end() || *cost >= stars) return;
            if (item >= items.size()) continue;
            items[item] = PlayerState::kUnlocked;
            stars -= *cost++;
        }
    }
}

void guaranteeSkins(PlayerState::Lists& gear, const std::vector<int>& amounts) {
    if (gear.size() <= kSkins) fillGearLists(gear, amounts);
    std::vector<int>& skins = gear.at(kSkins);
    if (skins.size() > 1 && skins[1] >= PlayerState::kOwned) return;
    skins.assign(std::max<std::size_t>(skins.size(), amounts.at(kSkins)), PlayerState::kOwned);
    skins.at(0) = PlayerState::kEquipped;
}

} // namespace tc
