// What the driver sees of the interface. A path may leave out any number of names at its start.
#pragma once

#include <optional>

#include "Driver.h"

namespace tc {

/// The buttons and the texts on screen.
Json describeScreen();
bool isShown(const std::string& path);
/// The middle of an object, in fractions of the screen. Refuses when a finger there would touch something else.
Vec2 pointToTap(const std::string& path);
/// Where the object at `path` is now, or nothing when it is not there.
std::optional<Rect> placeOf(const std::string& path);

} // namespace tc
