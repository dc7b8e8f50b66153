#include "engine/render/Renderable.h"

namespace tc {

bool DrawList::sees(const Bounds& bounds) const {
    // Out of sight when all eight corners are beyond one side of the view.
    unsigned beyond = ~0U;
    for (int i = 0; i < 8; ++i) {
        const Vec3 corner = bounds.min + bounds.size() * Vec3{i & 1, (i >> 1) & 1, i >> 2};
        const Vec4 clip = viewProjection * Vec4{corner, 1};
        unsigned sides = 0;
        for (int axis = 0; axis < 3; ++axis)
            sides = sides << 2 | (clip[axis] > clip.w ? 2U : 0U) | (clip[axis] < -clip.w ? 1U : 0U);
        beyond &= sides;
    }
    return beyond == 0;
}

} // namespace tc
