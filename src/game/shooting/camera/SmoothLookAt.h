// Turns its object after a target.
#pragma once

#include "engine/scene/Object.h"

namespace tc {

class SmoothLookAt final : public Component {
public:
    /// Without one it rests.
    Ref<Object> target;
    float damping = 6;
    bool smooth = true;

private:
    void awake() override;
    void lateUpdate() override;

    /// A shade in front of the camera, which keeps its height however the camera moves.
    Ref<Object> degradado;
    float degradadoY = 0;
};

} // namespace tc
