#pragma once

#include "game/core/LevelLoader.h"

namespace tc {

class World;

/// The object "LoadingScreen": a canvas of its own over the scene's windows, with the scene's loader.
/// Its hidden screen, `LevelLoader::LoadingScreen`, shows a tip, and has an empty rectangle for a scene to fill:
/// "Card" (290 by 220, over the bouncing ball).
LevelLoader& addLoadingScreen(World& world);

} // namespace tc
