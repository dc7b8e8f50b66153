// The goal as it is seen: frame, net and stays, with its line on z = 0. Nothing here has a collider.
#pragma once

#include "engine/render/Material.h"

namespace tc {

class GoalNet;
class Object;

namespace goal {

/// Inside the frame, in metres.
inline constexpr float kWidth = 7.32F;
inline constexpr float kHeight = 2.44F;
inline constexpr float kDepth = 2;
inline constexpr float kPostRadius = 0.06F;

} // namespace goal

struct GoalLook {
    /// Set its `ball`, and it gives wherever that hits it.
    GoalNet& net;
    MaterialPtr netMaterial;
};

GoalLook addGoalLook(Object& parent);

} // namespace tc
