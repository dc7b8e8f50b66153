/*
 * Applies one front-or-back choice to both cameras, the keeper's materials, the net and, if there
 * is one, the wall.
 */
#include "game/shooting/camera/SwitchCamera.h"

#include "game/shooting/wall/Wall.h"

namespace tc {

void SwitchCamera::setIsFront(bool front) {
    constexpr float kSeeThrough = 0.4F;
    _isFront = front;
    _cameraFront->setActive(front);
    _cameraBack->setActive(!front);

    const float alpha = front ? 1 : kSeeThrough;
    for (const MaterialPtr& material : keeperMaterials) {
        // An opaque material ignores alpha, so the blend mode changes with it.
        material->blend = front ? Blend::Opaque : Blend::Transparent;
        material->color.a = alpha;
    }
    _matNetGoal->color.a = alpha;
    if (Wall::share) Wall::share->setWallAlpha(front);
}

} // namespace tc
