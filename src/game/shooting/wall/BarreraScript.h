// One man of the wall: he jumps when the ball is kicked.
#pragma once

#include "engine/scene/Object.h"

namespace tc {

class Animator;

class BarreraScript final : public Component {
public:
    /// Set at every kick, and cleared by the men once all of them have seen it.
    inline static bool ShootDone = false;

    /// Which idle and which jump are his, from 1.
    int IdleAnim = 1;
    float AnimSpeed = 1;

private:
    void onEnable() override;
    void update() override;

    Routine settle();
    void standReady();

    Ref<Animator> myAnimator;
    bool corutinerunning = false;
};

} // namespace tc
