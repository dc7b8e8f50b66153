// The man who takes the kicks, with his right foot.
#pragma once

#include "scenes/figure/Footballer.h"

namespace tc {

/// Where the ball must lie, on the ground in the kicker's own frame, for his boot to meet it.
inline const Vec3 kKickerToBall{0.66F, 0, 0.8F};

/// Makes the object a footballer with an `Animator`. The bool "Shoot" strikes at once, and clearing it puts him
/// back on his mark. The bool "WindUp" draws his leg back beforehand, and the trigger "ForceRun" plays his run-up.
Footballer addKicker(Object& object, const Outfit& outfit);

} // namespace tc
