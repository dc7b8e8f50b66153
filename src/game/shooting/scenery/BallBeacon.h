// Keeps the ball easy to follow: the farther it is from the camera, the larger it is drawn and the more it glows.
#pragma once

#include "engine/scene/Object.h"

namespace tc {

class MeshRenderer;

class BallBeacon final : public Component {
public:
    Ref<Object> model;
    /// A card, which is kept facing the camera.
    Ref<MeshRenderer> halo;
    float radius = 0;

private:
    void lateUpdate() override;
};

} // namespace tc
