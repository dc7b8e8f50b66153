// Turns the wardrobe's model as a finger drags across his window, and lets him spin on after it lets go.
#pragma once

#include "engine/ui/Widget.h"

namespace tc {

/// On the window onto the model, which must catch touches.
class CustomizationRotation final : public Control {
public:
    Ref<Object> player;
    /// Degrees a second.
    float rotationSpeed = 0;
    /// Degrees a second for each unit that the finger moves in a frame.
    float accelerationRate = 14;
    /// Degrees a second lost in each second.
    float deccelerationRate = 160;
    int rotationDir = 1;

    void onPress(Vec2 point) override;
    bool beginDrag(Vec2 point, Vec2 direction) override;
    void onDrag(Vec2 point) override;
    void onEndDrag() override { rotatingChar_ = false; }
    void onRelease(bool /*clicked*/) override { rotatingChar_ = false; }

private:
    void update() override;

    Vec2 lastInput_{};
    bool rotatingChar_ = false;
};

} // namespace tc
