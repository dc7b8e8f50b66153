/*
 * Places the object anew on each update, so a resized window is followed.
 */
#include "game/shooting/scenery/ViewEdge.h"

#include "engine/render/Camera.h"

namespace tc {

void ViewEdge::update() {
    const Camera* camera = object().getInParents<Camera>();
    if (!camera) return;
    const Vec3 corner = camera->object().directionToLocal(camera->screenPointToRay({0, 0}).direction);
    // Scales the corner's ray to the parent's depth; the minus sign gives the opposite corner,
    // where place (1, 1) lands.
    const Vec2 halfView = -Vec2{corner} / corner.z * object().parent()->localPosition().z;
    object().setLocalPosition({place_ * halfView, 0});
}

} // namespace tc
