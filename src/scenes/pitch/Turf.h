// The playing surface: mown grass under the floodlights, and a full set of markings.
#pragma once

namespace tc {

class Object;

inline constexpr float kPitchLength = 105;
inline constexpr float kPitchWidth = 68;

void addTurf(Object& stadium);

} // namespace tc
