#pragma once

namespace tc {

class LevelLoader;
class Object;
class TournamentController;
struct Economy;

/// The hidden panel "PanelMundial", the team picker over it, and the venue card on the loading screen.
/// The caller gives the controller its hub.
TournamentController& addWorldCup(Object& canvas, const Economy& economy, LevelLoader& loader);

} // namespace tc
