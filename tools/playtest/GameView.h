// What the driver knows of football.
#pragma once

#include "Driver.h"

namespace tc {

/// The answer to `state`.
Json describeGame();
bool playerCanKick();
void setNetwork(bool reachable);

/// These start up as a player would, and then go straight there.
void openScene(Driver& driver, const std::string& name);
void openLevel(Driver& driver, int level);

} // namespace tc
