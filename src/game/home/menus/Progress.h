// What the home screen reads off the player's state.
#pragma once

#include <string>

namespace tc {

class DataSaver;
struct PlayerState;

/// In the current stage, the first level without stars; 0 for a new player, whose map has never been set up.
int nextLevelOf(const PlayerState& player);
/// False after the last mission.
bool missionComplete(const DataSaver& player);

/// "30%", and "0%" of nothing.
std::string percentage(int part, int whole);
/// Makes the counts of shots, goals and corner goals agree with one another.
void reconcileShotCounts(PlayerState& player);
/// Whether the player has more coins than most at this point, and may have overlooked the wardrobe.
bool hoardsCoins(float coins, int completedLevels);

} // namespace tc
