/*
 * Measures the bare box in its own axes, then lets the radius shorten the distance or widen the
 * bounds.
 */
#include "engine/physics/Solid.h"

namespace tc {

Solid::Nearest Solid::nearestTo(Vec3 point) const {
    const Vec3 local = glm::conjugate(rotation) * (point - centre);
    const Vec3 outside = local - glm::clamp(local, -halfSize, halfSize);
    const float gap = glm::length(outside);
    if (gap > 1e-6F) return {gap - radius, rotation * (outside / gap)};

    // No direction leads out of here, so the nearest face decides; ties go to y, as at a sphere's
    // very centre.
    const Vec3 depth = halfSize - glm::abs(local);
    int axis = 1;
    if (depth.x < depth[axis]) axis = 0;
    if (depth.z < depth[axis]) axis = 2;
    Vec3 wayOut;
    wayOut[axis] = local[axis] < 0 ? -1 : 1;
    return {-depth[axis] - radius, rotation * wayOut};
}

Bounds Solid::bounds() const {
    const Bounds box = Bounds{-halfSize, halfSize}.transformed(compose(centre, rotation));
    return {box.min - radius, box.max + radius};
}

} // namespace tc
