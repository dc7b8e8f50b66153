// How the men of the wall stand and jump.
#pragma once

#include "engine/animation/AnimatorController.h"

namespace tc {

inline constexpr int kWallVariants = 3;

/// "ParadoWich" picks an idle and "SaltoWich" starts a jump, both from 1; "AnimSpeed" paces them.
const AnimatorControllerPtr& wallController();

} // namespace tc
