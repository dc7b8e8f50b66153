#pragma once

#include "engine/ui/RectTransform.h"
#include "game/shooting/judge/Area.h"

namespace tc {

/// A little goal, with the part lit that an objective asks for. It suits a place about twice as wide as it is tall.
Object& addGoalDiagram(Object& parent, Area area, const Place& where);

} // namespace tc
