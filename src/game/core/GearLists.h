// The rules that keep the player's gear lists whole. `amounts` is the number of items in each category.
#pragma once

#include "game/core/PlayerState.h"

namespace tc {

/// Adds the missing categories and items, locked but for the first item of a new category.
void fillGearLists(PlayerState::Lists& gear, const std::vector<int>& amounts);

/// Walks the star chest's rewards in order, and unlocks each that costs less than the stars left.
void unlockChestItems(PlayerState::Lists& gear, int stars, const std::vector<int>& starsPerReward);

/// Skins are free: unless the second one is owned, all become owned and the first equipped.
void guaranteeSkins(PlayerState::Lists& gear, const std::vector<int>& amounts);

} // namespace tc
