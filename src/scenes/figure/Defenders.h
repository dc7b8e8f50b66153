// The men between the kicker and the goal.
#pragma once

#include "scenes/figure/Footballer.h"

namespace tc {

class GoalKeeper;
class Wall;

struct Keeper {
    /// Tagged "Player"; the colliders on his bones are tagged "GoalKeeper".
    Object& object;
    GoalKeeper& brain;
    /// Where a caught ball is held.
    Object& handBone;
    Outfit outfit;
};

/// "GoalKeeper" and his invisible "GoalKeeperClone", at the top of the scene.
Keeper buildKeeper();

/// "Barrera", with its pool of men, whose colliders are tagged "Wall".
Wall& buildWall(Object& leftPost, Object& rightPost);

} // namespace tc
