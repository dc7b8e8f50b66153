// The head cosmetics: six hair styles and the fifteen season rewards, each a stored template "Rewards/" + name,
// to be put on a footballer's head anchor, and a picture "Rewards2D/" + name of it.
#pragma once

namespace tc {

class World;

void storeCosmetics(World& world);

} // namespace tc
