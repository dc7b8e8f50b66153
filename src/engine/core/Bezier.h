#pragma once

#include "engine/core/Math.h"

#include <span>
#include <vector>

namespace tc {

/// The point at `t` (0..1) of the Bezier curve with these control points, of whatever degree.
Vec3 bezierPoint(std::span<const Vec3> controls, float t);
Vec3 bezierDerivative(std::span<const Vec3> controls, float t);

/// A chain of cubic Bezier curves that passes smoothly through given points.
class BezierPath {
public:
    /// `tension` is how far the handles reach, as a share of the way to the neighbouring point.
    explicit BezierPath(std::span<const Vec3> points, float tension = 1.0F / 3);

    int curveCount() const { return static_cast<int>(controls_.size() / 3); }
    Vec3 pointOn(int curve, float t) const;
    /// `t` runs 0..1 over the whole path, with an equal share for each curve.
    Vec3 point(float t) const;

private:
    std::vector<Vec3> controls_;
};

} // namespace tc
