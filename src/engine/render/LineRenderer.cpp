/*
 * Rebuilds a ribbon at each submit, with two vertices at each point, set apart across the line of
 * sight. The trail fills `points` in lateUpdate from a queue of timed places, newest first, and
 * leaves the drawing to its base class. The draw list gets a raw pointer to mesh_, so the renderer
 * must outlive its use.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/Camera.h"

namespace tc {

void LineRenderer::submit(DrawList& list) {
    if (points.size() < 2 || !material) return;
    const Vec3 eye = list.camera.object().position();
    const std::size_t last = points.size() - 1;

    mesh_.vertices.clear();
    mesh_.parts.assign(1, {});
    for (std::uint32_t i = 0; i <= last; ++i) {
        const float along = static_cast<float>(i) / static_cast<float>(last);
        // The neighbours on both sides give the heading, clamped at the ends: of three points, the
        // middle one takes points[2] - points[0].
        const Vec3 heading = normalized(points[std::min<std::size_t>(i + 1, last)] - points[i == 0 ? 0 : i - 1]);
        const Vec3 side = normalized(glm::cross(heading, eye - points[i])) * (lerp(startWidth, endWidth, along) / 2);
        const std::uint32_t color = lerp(startColor, endColor, along).packed();
        mesh_.vertices.push_back({points[i] + side, kUp, {along, 0}, color});
        mesh_.vertices.push_back({points[i] - side, kUp, {along, 1}, color});
        // Joins the previous pair to this one: i = 1 gives 0, 1, 3 and 0, 3, 2.
        if (i > 0)
            mesh_.parts[0].insert(mesh_.parts[0].end(), {2 * i - 2, 2 * i - 1, 2 * i + 1, 2 * i - 2, 2 * i + 1, 2 * i});
    }
    mesh_.changed();
    list.surfaces.push_back({.mesh = &mesh_, .material = material.get(), .matrix = {}, .centre = points[last / 2]});
}

void TrailRenderer::clear() {
    visited_.clear();
    points.clear();
}

void TrailRenderer::onDisable() {
    LineRenderer::onDisable();
    clear();
}

void TrailRenderer::lateUpdate() {
    const Vec3 here = object().position();
    if (visited_.empty() || glm::distance(visited_.front().first, here) >= minStep)
        visited_.emplace_front(here, Time::now());
    while (!visited_.empty() && Time::now() - visited_.back().second >= time) visited_.pop_back();

    // The current place leads, so the ribbon stays attached to the object between recorded steps.
    points.assign(1, here);
    for (const auto& [point, when] : visited_) {
        if (point != here) points.push_back(point);
    }
}

} // namespace tc
