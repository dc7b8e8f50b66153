#pragma once

#include "engine/scene/Event.h"

namespace tc {

/// The parts of the goal's mouth, as the kicker sees them. The last two are for objectives; no verdict has them.
enum class Area { Top, Left, Right, Normal, CornerLeft, CornerRight, None, AnyCorner, AnyArea };

constexpr bool isCorner(Area area) { return area == Area::CornerLeft || area == Area::CornerRight; }

/// Whether it was a goal, and where.
using GoalEvent = Event<bool, Area>;

} // namespace tc
