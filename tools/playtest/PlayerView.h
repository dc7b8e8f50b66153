// What the driver knows of the player and of the start-up.
#pragma once

#include "Driver.h"

namespace tc {

/// The saved fields by name; null until the player's state is alive.
Json describePlayer();
Json describePreferences();

/// Passes the consent screen and the opening ad as a player would, and returns in "Home" after the hand-over.
void startUp(Driver& driver);

} // namespace tc
