/*
 * From a kick to its verdict, moves the object at each physics step to where the ball's present
 * velocity would take it through the goal's plane; gravity is not reckoned in.
 */
#include "game/shooting/judge/BallTarget.h"

#include "engine/physics/RigidBody.h"
#include "game/shooting/ball/Shoot.h"
#include "game/shooting/judge/GoalDetermine.h"
#include "game/shooting/judge/Math3d.h"

namespace tc {

namespace {

constexpr float kRestingSpeedSquared = 0.001F;
constexpr float kWidestAim = 5;
constexpr float kHighestAim = 3;

} // namespace

void BallTarget::onEnable() {
    Shoot::EventShoot.subscribe(whileEnabled(), [this] { _isShoot = true; });
    GoalDetermine::EventFinishShoot.subscribe(whileEnabled(), [this](bool, Area) { _isShoot = false; });
}

void BallTarget::fixedUpdate() {
    if (_isShoot) object().setPosition(crossingPoint());
}

Vec3 BallTarget::crossingPoint() const {
    const Vec3 velocity = _ballRigidBody->velocity;
    // A ball slower than about 0.03 has no useful direction, so the target goes to the origin.
    if (lengthSquared(velocity) <= kRestingSpeedSquared) return {};

    const Vec3 ball = _ballRigidBody->position();
    const Vec3 plane = _endPoint->position();
    const auto crossing = Math3d::LinePlaneIntersection(ball, normalized(velocity), _endPoint->up(), plane);
    if (!crossing) return {ball.x, ball.y, plane.z};
    // A crossing at x 7 and y -1 is brought to 5 and 0.
    return {std::clamp(crossing->x, -kWidestAim, kWidestAim), std::clamp(crossing->y, 0.0F, kHighestAim), crossing->z};
}

} // namespace tc
