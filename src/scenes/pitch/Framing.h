// How the camera stands to the ball. The swipe's feel hangs on these: they put the ball and the goal on screen so that
// a stroke from the one to a point of the other sends the ball about there.
#pragma once

#include "engine/core/Math.h"

namespace tc::framing {

inline constexpr float kCameraBehind = 6.9F;
inline constexpr float kCameraHeight = 2.75F;
inline constexpr int kFieldOfView = 38;
inline constexpr float kCameraPitch = 6;

/// A point given from the ball's spot on the ground, with z towards the goal, in the frame of the camera.
inline Vec3 seenFromCamera(Vec3 fromSpot) {
    return angleAxis(-kCameraPitch, kRight) * (fromSpot - Vec3{0, kCameraHeight, -kCameraBehind});
}

} // namespace tc::framing
