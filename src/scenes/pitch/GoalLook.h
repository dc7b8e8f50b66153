// The goal as it is seen: frame, net and stays, with its line on z = 0. Nothing here has a collider.
#pragma once

#include "engine/render/Material.h"

namespace tc {

class GoalNet;
class Object;

struct GoalLook {
    /// Set its `ball`, and it gives wherever that hits it.
    GoalNet& net;
    MaterialPtr netMaterial;
};

GoalLook addGoalLook(Object& parent);

} // namespace tc
