// Keeps its object on the point where the ball's line of flight meets the goal's plane. The keeper goes for it.
#pragma once

#include "engine/scene/Object.h"

namespace tc {

class RigidBody;

class BallTarget final : public Component {
public:
    inline static Ref<BallTarget> share;

    Ref<RigidBody> _ballRigidBody;
    /// On the goal's plane, with its up axis along the plane's normal.
    Ref<Object> _endPoint;

private:
    void awake() override { share = this; }
    void onEnable() override;
    void fixedUpdate() override;

    Vec3 crossingPoint() const;

    bool _isShoot = false;
};

} // namespace tc
