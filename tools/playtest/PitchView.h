// What the driver sees of the level and the pitch.
#pragma once

#include "Driver.h"

namespace tc {

/// From now on, keeps the verdicts of whichever scene is playing.
void watchVerdicts();

Json describeLevel();
/// Empty when the scene has no pitch.
Json describePitch();
/// The item of each category that the scene's kicker wears, as his pictures show it.
Json describeKicker();

} // namespace tc
