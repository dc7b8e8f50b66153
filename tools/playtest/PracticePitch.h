#pragma once

namespace tc {

class Scenes;

/// The driver's scene "Pitch", and those for each mode: the pitch alone, with no level and no end.
void definePracticePitches(Scenes& scenes);

} // namespace tc
