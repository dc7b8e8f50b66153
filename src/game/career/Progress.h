// The player's way through the stage in play. Both lists go by level number, with a placeholder at entry 0:
// n entries mean that level n is the next to play.
#pragma once

#include <vector>

namespace tc {

inline constexpr int kPlaceholderStars = 3;

/// Each makes its list if the stage has none yet.
std::vector<int>& stageStars();
std::vector<int>& stageSkills();

/// Keeps the better of this result and the earlier one, and on a first pass freezes the player's skill level for the
/// level. A level beyond the next records nothing.
void recordStars(int level, int stars);

/// Puts the list of a stage, and of every stage before it, in place.
std::vector<int>& listOfStage(std::vector<std::vector<int>>& lists, int stage);

} // namespace tc
