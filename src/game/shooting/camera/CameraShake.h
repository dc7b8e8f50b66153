// Shakes its object for a moment, in real time. The next turn puts the camera back.
#pragma once

#include "engine/core/Random.h"
#include "engine/scene/Object.h"

namespace tc {

class CameraShake final : public Component {
public:
    static void ShakeCamera(float duration) { shakeDuration = duration; }

    /// The most that it moves in a frame, in metres.
    float shakeAmount = 0.03F;
    float decreaseFactor = 1;

private:
    inline static float shakeDuration = 0;

    void awake() override { shakeDuration = 0; }
    void lateUpdate() override {
        if (shakeDuration <= 0) return;
        object().setLocalPosition(object().localPosition() + random_.insideUnitSphere() * shakeAmount);
        shakeDuration -= Time::realDelta() * decreaseFactor;
    }

    /// Its own, so that the frame rate does not change the game's luck.
    Random random_;
};

} // namespace tc
