// The national teams of `content/tables/teams.csv`, and the stored template that holds them.
#pragma once

#include "game/worldcup/TeamInfo.h"

namespace tc {

class World;

TeamTable loadTeams();
/// Stores "Game Manager".
void storeGameManager(World& world);
void checkWorldCupContent();

} // namespace tc
