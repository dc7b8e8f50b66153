#pragma once

namespace tc {

class World;

void buildSplash(World& world);

} // namespace tc
