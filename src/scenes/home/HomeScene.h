#pragma once

namespace tc {

class World;

void buildHome(World& world);

} // namespace tc
