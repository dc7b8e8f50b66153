// The daily shot: its popup on the home screen, and the wheel that a man carries across the goal of "Level1".
#pragma once

namespace tc {

class LevelLoader;
class Object;
class RuletaHome;
class RuletaLevel;
struct Economy;
struct Pitch;

/// Hidden; its button loads the wheel.
RuletaHome& addDailyShotPopUp(Object& canvas, LevelLoader& loader);

/// Stays hidden and idle unless the level was entered for the daily shot. Hides `levelControls` when it plays.
RuletaLevel& addDailyWheel(Object& canvas, const Pitch& pitch, const Economy& economy, LevelLoader& loader);

} // namespace tc
