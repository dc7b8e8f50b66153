// The goal as the ball meets it: frame, net, scoring areas, and the judge who watches them.
#pragma once

#include "scenes/pitch/GoalLook.h"

namespace tc {

class GoalDetection;
class GoalDetermine;
class World;

struct PitchGoal {
    /// All that is seen or hit.
    Object& frame;
    /// What the judge measures by.
    Object& markers;
    GoalLook look;
    GoalDetermine& judge;
    GoalDetection& detection;
};

PitchGoal addGoal(World& world);

} // namespace tc
