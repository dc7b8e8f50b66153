/*
 * Keeps the simulated pose, the one before it and the one last written to the object. Where the
 * object differs from the last, the game has moved it, and adoptJumps takes that over before
 * position answers.
 */
#include "engine/physics/RigidBody.h"

#include "engine/scene/Roster.h"

namespace tc {

Vec3 RigidBody::position() {
    adoptJumps();
    return pose_.position;
}

void RigidBody::addForce(Vec3 force, ForceMode mode) {
    switch (mode) {
    case ForceMode::Force: acceleration_ += force / mass; break;
    case ForceMode::Acceleration: acceleration_ += force; break;
    case ForceMode::Impulse: velocity += force / mass; break;
    case ForceMode::VelocityChange: velocity += force; break;
    }
}

void RigidBody::onEnable() { Roster<RigidBody>::enter(*this); }
void RigidBody::onDisable() { Roster<RigidBody>::leave(*this); }

void RigidBody::adoptJumps() {
    if (object().position() != shown_.position)
        pose_.position = previous_.position = shown_.position = object().position();
    if (object().rotation() != shown_.rotation)
        pose_.rotation = previous_.rotation = shown_.rotation = object().rotation();
}

void RigidBody::accelerate(Vec3 gravity, float step) {
    // Emptied for a kinematic body too, so that forces do not pile up until it is freed.
    const Vec3 push = std::exchange(acceleration_, {});
    if (isKinematic) return;
    velocity += (useGravity ? gravity + push : push) * step;
    // With a drag of 3 and a step of 0.5 the factor would be -0.5; clamped, it stops the body
    // instead of reversing it.
    velocity *= clamp01(1 - drag * step);
    angularVelocity *= clamp01(1 - angularDrag * step);
}

void RigidBody::show(float share) {
    const bool still = share >= 1 || previous_ == pose_;
    const Pose wanted =
        still ? pose_
              : Pose{lerp(previous_.position, pose_.position, share), slerp(previous_.rotation, pose_.rotation, share)};
    if (wanted.position != shown_.position) object().setPosition(wanted.position);
    if (wanted.rotation != shown_.rotation) object().setRotation(wanted.rotation);
    // Read back from the object, so that any rounding there does not pass for a jump.
    shown_ = {object().position(), object().rotation()};
}

} // namespace tc
