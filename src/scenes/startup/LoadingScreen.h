#pragma once

#include "game/core/LevelLoader.h"

namespace tc {

class World;

/// The object "LoadingScreen": a canvas of its own over the scene's windows, with the scene's loader.
/// Its hidden screen, `LevelLoader::LoadingScreen`, has two empty rectangles for a scene to fill:
/// "Card" (290 by 220, over the bouncing ball) and "Tip" (290 by 64, above the bar).
LevelLoader& addLoadingScreen(World& world);

} // namespace tc
