#pragma once

#include "game/core/PlayerState.h"

namespace tc {

/// Makes a state from a file or from the cloud safe to play with: fills in what is missing, brings every index and
/// amount into its range, and keeps the rest. A sound state comes out as it went in.
void repairState(PlayerState& state, const std::vector<int>& equipsAmount, int lastMission);

} // namespace tc
