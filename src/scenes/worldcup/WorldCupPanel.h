#pragma once

namespace tc {

class LevelLoader;
class Object;
class TournamentController;
struct Economy;

/// The hidden panel "PanelMundial", the team picker over it, and the venue card on the loading screen.
TournamentController& addWorldCup(Object& canvas, const Economy& economy, LevelLoader& loader);

} // namespace tc
