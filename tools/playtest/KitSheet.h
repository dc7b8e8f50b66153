#pragma once

namespace tc {

class World;

/// The driver's scene "Kit": every piece of the interface kit on one screen, to look at and to test.
void buildKitSheet(World& world);

} // namespace tc
