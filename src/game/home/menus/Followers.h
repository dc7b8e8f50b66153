// Small components that keep one thing in step with another.
#pragma once

#include "engine/scene/Component.h"

namespace tc {

/// Shows `item` exactly while `reference` is switched on.
class ActiveIfActive final : public Component {
public:
    Ref<Object> item;
    Ref<Object> reference;

private:
    void update() override;
};

/// Eases its object towards another.
class LerpAnim final : public Component {
public:
    Ref<Object> PosToLerp;
    /// The share of the remaining way that it covers in a second.
    float Speed = 1;

private:
    void update() override;
};

/// Switches the main camera off a while after its object, which hides the world, has been shown.
class DisableCameraAfterThis final : public Component {
public:
    float SecondsToDisable = 1.5F;

    static void DoTheThing();

private:
    void onEnable() override { after(SecondsToDisable, DoTheThing); }
};

} // namespace tc
