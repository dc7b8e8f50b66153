// Ribbons that always face the camera. The material's texture runs along them in u.
#pragma once

#include "engine/render/Renderable.h"

#include <deque>

namespace tc {

/// A ribbon through points of the world.
class LineRenderer : public Renderable {
public:
    explicit LineRenderer(MaterialPtr surface) : material(std::move(surface)) {}

    MaterialPtr material;
    std::vector<Vec3> points;
    float startWidth = 0.1F;
    float endWidth = 0.1F;
    Color startColor = kWhite;
    Color endColor = kWhite;

    void submit(DrawList& list) override;

private:
    Mesh mesh_;
};

/// A ribbon that starts at its object and runs back along the way it came.
class TrailRenderer final : public LineRenderer {
public:
    using LineRenderer::LineRenderer;

    /// Game seconds that a point of the trail lasts; 0 leaves none.
    float time = 0.5F;
    float minStep = 0.1F;

    void clear();

private:
    void onDisable() override;
    void lateUpdate() override;

    std::deque<std::pair<Vec3, double>> visited_;
};

} // namespace tc
