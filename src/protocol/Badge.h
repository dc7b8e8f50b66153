// The picture of an account that has none of its own: a round badge of a head and shoulders, in a colour that its
// name picks. The games sign-in draws it on the device, and the server hands it out as a friend's picture.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace tc {

/// Square pixels, red in the lowest byte of each and the bottom row first.
std::vector<std::uint32_t> paintBadge(std::string_view name, int pixels);

} // namespace tc
