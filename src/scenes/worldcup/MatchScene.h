#pragma once

namespace tc {

class World;

/// "LevelMundial": one offline World Cup match.
void buildWorldCupMatch(World& world);

} // namespace tc
