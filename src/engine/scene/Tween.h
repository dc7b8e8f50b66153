// Tweens are routines: start one on a component, or await it inside another.
#pragma once

#include "engine/core/Bezier.h"
#include "engine/core/Easing.h"
#include "engine/scene/Object.h"

namespace tc {

/// Calls `apply` with the eased progress once a frame; the last call has exactly 1.
Routine tween(float duration, Ease easing, std::function<void(float)> apply, TimeBase base = TimeBase::Game);

Routine moveTo(Ref<Object> object, Vec3 goal, float duration, Ease easing = Ease::Linear);

/// Along `path`, turning from the present rotation to `rotation` on the way.
Routine moveAlong(Ref<Object> object, BezierPath path, Quat rotation, float duration, Ease easing);

/// `routine`, and then its completion callback.
Routine then(Routine routine, std::function<void()> completion);

} // namespace tc
