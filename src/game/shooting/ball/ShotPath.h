// The paths of the computer's practice shots: a quadratic curve from the ball to a random point of the goal's mouth.
#pragma once

#include "engine/core/Curve.h"

#include <span>

namespace tc {

enum class Direction { Left, Right, Both };

/// The heights that suit a distance. A high middle forces a low finish, and a low middle a high one.
struct DataShootAI {
    float _distance;
    float _yMid_Min;
    float _yEnd_Min_When_Mid_Min;
    float _yEnd_Max_When_Mid_Min;
    float _yMid_Max;
    float _yEnd_Min_When_Mid_Max;
    float _yEnd_Max_When_Mid_Max;
};

DataShootAI heightsAt(float distance);

/// `slide` + 2 points of the curve, from its first control point to its last.
std::vector<Vec3> samplePath(Ease easing, std::span<const Vec3> points, int slide);

/// Where a curve that runs from the goal back to the ball crosses `z`; zero when it never gets that far back.
Vec3 findPointInPathAtZ(Ease easing, std::span<const Vec3> points, int slide, float z);

} // namespace tc
