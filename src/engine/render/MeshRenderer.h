#pragma once

#include "engine/render/Renderable.h"

namespace tc {

class Rig;

/// Draws a mesh at its object, with one material for each part.
class MeshRenderer final : public Renderable {
public:
    MeshRenderer(MeshPtr shape, MaterialPtr surface) : mesh(std::move(shape)), materials{std::move(surface)} {}
    MeshRenderer(MeshPtr shape, std::vector<MaterialPtr> surfaces)
        : mesh(std::move(shape)), materials(std::move(surfaces)) {}

    MeshPtr mesh;
    /// A part without a material is not drawn.
    std::vector<MaterialPtr> materials;
    /// Skins the mesh to these bones.
    Ref<Rig> rig;
    bool castsShadow = false;
    /// A simpler mesh for the shadow, if there is one.
    MeshPtr shadowMesh;

    Material& material() const { return *materials.at(0); }
    /// In the world. For a skinned mesh, a box that holds any pose.
    Bounds bounds() const;

    void submit(DrawList& list) override;
};

} // namespace tc
