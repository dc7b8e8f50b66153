/*
 * Evaluates Bezier curves of any degree and builds chains of cubic ones through given points.
 * Neighbouring curves share an end point, so n points give 3n - 2 controls and curve i starts at
 * control 3i.
 */
#include "engine/core/Bezier.h"

namespace tc {

Vec3 bezierPoint(std::span<const Vec3> controls, float t) {
    // Without this, size() - 1 would wrap around for an empty span.
    if (controls.empty()) return {};
    std::vector<Vec3> points(controls.begin(), controls.end());
    for (std::size_t count = points.size() - 1; count > 0; --count) {
        // Each pass blends neighbours and leaves one point fewer. At t = 0.5 the values 0, 2, 2
        // become 1, 2 and then 1.5.
        for (std::size_t i = 0; i < count; ++i) points[i] = lerp(points[i], points[i + 1], t);
    }
    return points.front();
}

Vec3 bezierDerivative(std::span<const Vec3> controls, float t) {
    if (controls.size() < 2) return {};
    const std::size_t degree = controls.size() - 1;
    return (bezierPoint(controls.last(degree), t) - bezierPoint(controls.first(degree), t)) *
           static_cast<float>(degree);
}

BezierPath::BezierPath(std::span<const Vec3> points, float tension) {
    for (std::size_t i = 0; i < points.size(); ++i) {
        const bool first = i == 0;
        const bool last = i + 1 == points.size();
        const Vec3& here = points[i];
        const Vec3 before = first ? here : points[i - 1];
        const Vec3 after = last ? here : points[i + 1];
        // Both handles of a point lie along one line, which keeps the join smooth. Each is scaled
        // by the distance on its own side.
        const Vec3 handle = normalized(after - before) * tension;
        if (!first) controls_.push_back(here - handle * glm::distance(here, before));
        controls_.push_back(here);
        if (!last) controls_.push_back(here + handle * glm::distance(here, after));
    }
}

Vec3 BezierPath::pointOn(int curve, float t) const {
    // With no curves the clamp below would have an upper bound of -1.
    if (curveCount() == 0) return controls_.empty() ? Vec3{} : controls_.front();
    const auto index = static_cast<std::size_t>(std::clamp(curve, 0, curveCount() - 1));
    return bezierPoint(std::span{controls_}.subspan(index * 3, 4), t);
}

Vec3 BezierPath::point(float t) const {
    const float along = clamp01(t) * static_cast<float>(curveCount());
    // At t = 1 over two curves `along` is 2, so the minimum picks curve 1 and evaluates it at its
    // end.
    const int curve = std::min(static_cast<int>(along), curveCount() - 1);
    return pointOn(curve, along - static_cast<float>(curve));
}

} // namespace tc
