// What the modes put on the pitch to be hit: the board, the hoops, the pyramid and the steel wall.
#pragma once

namespace tc {

class BoxInstantiator;
class BoxMain;
class CircleModeActivator;
class DianaScript;
class GoalDetermine;
class GoalSpotMode;
class World;

struct PitchTargets {
    /// Its holder, two objects up, starts hidden.
    DianaScript& board;
    CircleModeActivator& hoops;
    BoxInstantiator& pyramid;
    BoxMain& boxMode;
    GoalSpotMode& steelWall;
};

/// Shows the judge the board's rings too.
PitchTargets addTargets(World& world, GoalDetermine& judge);

} // namespace tc
