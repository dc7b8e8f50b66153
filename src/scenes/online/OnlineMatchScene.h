#pragma once

namespace tc {

class World;

/// "LevelMundialOnline": sixty seconds against a rival who kicks at the same time.
void buildOnlineMatch(World& world);

} // namespace tc
