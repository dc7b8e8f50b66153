#include "game/shooting/scenery/BallBeacon.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

namespace tc {

namespace {

/// Metres from the camera between which the help sets in.
constexpr float kNear = 11;
constexpr float kFar = 26;
constexpr float kLargest = 1.3F;

} // namespace

void BallBeacon::lateUpdate() {
    const Camera* camera = Camera::main();
    const float help =
        camera ? inverseLerp(kNear, kFar, glm::distance(camera->object().position(), object().position())) : 0;
    // Never so large that it sinks into the grass.
    const float room = std::max(object().position().y / radius, 1.0F);
    model->setLocalScale(std::min(lerp(1.0F, kLargest, help), room));

    halo->setEnabled(help > 0);
    halo->material().color.a = help;
    if (camera) halo->object().setRotation(camera->object().rotation());
}

} // namespace tc
