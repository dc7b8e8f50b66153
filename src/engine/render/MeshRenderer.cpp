/*
 * Decides what a mesh adds to the draw list: one item for its shadow and one for each part that
 * has triangles and a material. The items hold raw pointers, so mesh and materials must last until
 * the list is drawn.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/animation/Rig.h"

namespace tc {

Bounds MeshRenderer::bounds() const {
    if (!mesh) return {object().position(), object().position()};
    const Bounds atRest = mesh->bounds().transformed(object().matrix());
    // A posed mesh can leave its resting box, so the box follows bone 0 instead: a mesh of 3 by 4
    // by 12 has a diagonal of 13 and gets 16.9 along each axis.
    return rig ? Bounds::around(rig->bone(0).position(), Vec3{glm::length(atRest.size()) * 1.3F}) : atRest;
}

void MeshRenderer::submit(DrawList& list) {
    if (!mesh) return;
    const Bounds box = bounds();
    const bool seen = list.sees(box);
    // A caster out of view may still throw its shadow into view.
    if (!seen && !castsShadow) return;

    DrawItem item{.mesh = mesh.get(), .matrix = object().matrix(), .centre = box.centre()};
    // Shared, so that copies of the item for each part do not copy the matrices.
    if (rig) item.bones = std::make_shared<std::vector<Mat4>>(rig->skinMatrices());
    if (castsShadow) {
        list.shadows.push_back(item);
        if (shadowMesh) list.shadows.back().mesh = shadowMesh.get();
    }
    if (!seen) return;
    for (std::size_t i = 0; i < std::min(materials.size(), mesh->parts.size()); ++i) {
        item.part = static_cast<int>(i);
        item.material = materials[i].get();
        if (item.material && !mesh->parts[i].empty()) list.surfaces.push_back(item);
    }
}

} // namespace tc
