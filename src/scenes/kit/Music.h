#pragma once

#include <string_view>

namespace tc {

class AudioSource;
class Object;

namespace kit {

/// Gives the scene its looping tune, and makes it obey the player's audio switches.
AudioSource& music(Object& holder, std::string_view tune, float volume = 1);

} // namespace kit

} // namespace tc
