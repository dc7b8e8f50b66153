// What every scene with a `LevelManager` shows over its pitch: a career level, or a World Cup match.
#pragma once

#include "scenes/home/Economy.h"
#include "scenes/pitch/Pitch.h"

namespace tc {

class Button;
class LevelLoader;
class LevelManager;
class Object;
class World;

/// Adds the controller to `holder`, wired to the pitch. A match sets `isMundial` or `isMultiplayer` next.
LevelManager& addLevelManager(Object& holder, const Pitch& pitch, LevelLoader& loader);

/// What a match against another kicker stands on, made in this order: the pitch, the loading screen, the top bar,
/// and a `LevelManager` with no cap on kicks, on an object of its name that the match's own controller joins.
struct MatchGround {
    Pitch pitch;
    LevelLoader& loader;
    Economy economy;
    LevelManager& level;
};
MatchGround buildMatchGround(World& world);

/// "Fireball", in the lower right corner, with the stock on it.
Button& addFireballButton(Object& canvas, LevelManager& level, const Pitch& pitch, const Economy& economy);

/// The window "Pause", which the top bar's button opens. A match's has no retry. Add it after the scene's other
/// windows.
void addPauseWindow(Object& canvas, LevelManager& level, const Economy& economy);

} // namespace tc
