// Rolls the ball's model at a pace that follows the ball's speed.
#pragma once

#include "engine/animation/Animator.h"
#include "engine/physics/RigidBody.h"

namespace tc {

class BallRotationAnim final : public Component {
    /// Metres per second at which the roll plays at its own pace.
    static constexpr float kPaceSpeed = 15;

    void start() override {
        BallAnimator = object().get<Animator>();
        ParentBall = object().getInParents<RigidBody>();
    }
    void update() override { BallAnimator->setFloat("BallSpeed", glm::length(ParentBall->velocity) / kPaceSpeed); }

    Ref<Animator> BallAnimator;
    Ref<RigidBody> ParentBall;
};

} // namespace tc
