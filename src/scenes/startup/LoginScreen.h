#pragma once

namespace tc {

class World;

/// The screen that covers the home screen while the game logs in and settles which copy of the progress to keep.
void addLoginScreen(World& world);

} // namespace tc
