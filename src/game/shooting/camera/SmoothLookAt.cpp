/*
 * Turns the object towards its target in the late update, then undoes any change in the shade's
 * height.
 */
#include "game/shooting/camera/SmoothLookAt.h"

namespace tc {

void SmoothLookAt::awake() {
    degradado = object().find("Degradado (3)");
    if (degradado) degradadoY = degradado->position().y;
}

void SmoothLookAt::lateUpdate() {
    if (target) {
        const Vec3 towards = target->position() - object().position();
        // At 60 frames a second, the default damping closes a tenth of the remaining angle each
        // frame.
        object().setRotation(smooth ? slerp(object().rotation(), lookRotation(towards), Time::delta() * damping)
                                    : fromToRotation(-kForward, towards));
    }
    if (degradado) degradado->translate(kUp * (degradadoY - degradado->position().y));
}

} // namespace tc
