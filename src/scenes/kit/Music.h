#pragma once

#include <string_view>

namespace tc {

class Object;

namespace kit {

/// Gives the scene its looping tune, and makes it obey the player's audio switches.
void music(Object& holder, std::string_view tune, float volume = 1);

} // namespace kit

} // namespace tc
