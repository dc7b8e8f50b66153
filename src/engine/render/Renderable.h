// Anything that a camera can see. Each frame it is asked what to draw.
#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Object.h"
#include "engine/scene/Roster.h"

namespace tc {

class Camera;
class Painter;

struct DrawItem {
    Mesh* mesh = nullptr;
    /// Negative for the whole mesh.
    int part = -1;
    const Material* material = nullptr;
    Mat4 matrix;
    /// In the world; see-through things are drawn from the farthest centre to the nearest.
    Vec3 centre;
    /// For a skinned mesh, in place of `matrix`.
    std::shared_ptr<const std::vector<Mat4>> bones = nullptr;
    /// Flat things drawn with the interface's painter, in place of a mesh.
    std::function<void(Painter&)> paint = nullptr;
};

struct DrawList {
    const Camera& camera;
    Mat4 viewProjection;
    std::vector<DrawItem> surfaces = {};
    std::vector<DrawItem> shadows = {};

    bool sees(const Bounds& bounds) const;
};

class Renderable : public Component {
public:
    virtual void submit(DrawList& list) = 0;

protected:
    void onEnable() override { Roster<Renderable>::enter(*this); }
    void onDisable() override { Roster<Renderable>::leave(*this); }
};

} // namespace tc
