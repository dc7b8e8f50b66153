#pragma once

#include "engine/core/Math.h"

namespace tc {

/// A collider's shape in the world: a box padded by a radius. A sphere is all padding, and a capsule a padded line.
struct Solid {
    Vec3 centre;
    Quat rotation;
    Vec3 halfSize;
    float radius = 0;

    struct Nearest {
        float distance; ///< Negative inside.
        Vec3 normal;    ///< Out of the solid.
    };

    Nearest nearestTo(Vec3 point) const;
    Bounds bounds() const;
    bool operator==(const Solid&) const = default;
};

} // namespace tc
