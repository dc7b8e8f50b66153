#pragma once

#include "engine/core/Math.h"

#include <optional>

namespace tc::Math3d {

inline Vec3 SetVectorLength(Vec3 vector, float size) { return normalized(vector) * size; }

/// The line is endless both ways, and `lineVec` is of unit length. Empty when it runs along the plane.
inline std::optional<Vec3> LinePlaneIntersection(Vec3 linePoint, Vec3 lineVec, Vec3 planeNormal, Vec3 planePoint) {
    const float approach = glm::dot(lineVec, planeNormal);
    if (approach == 0) return std::nullopt;
    return linePoint + SetVectorLength(lineVec, glm::dot(planePoint - linePoint, planeNormal) / approach);
}

} // namespace tc::Math3d
