/*
 * Describes each collider as a Solid in world space, computed afresh from its object on each call,
 * and enters it in the physics world while it is enabled. A zero radius stands for a box and a
 * zero half size for a sphere.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"

namespace tc {

namespace {

// A round shape cannot stretch along one axis, so it follows the largest scale: radius 0.5 at
// scale (1, 2, 3) becomes 1.5.
float largest(Vec3 scale) { return std::max({scale.x, scale.y, scale.z}); }

} // namespace

RigidBody* Collider::attachedBody() const { return object().getInParents<RigidBody>(); }

void Collider::onEnable() { physics().add(*this); }
void Collider::onDisable() { physics().remove(*this); }

Solid SphereCollider::solid() const {
    return {object().pointToWorld(center), object().rotation(), {}, radius * largest(object().worldScale())};
}

Solid BoxCollider::solid() const {
    return {object().pointToWorld(center), object().rotation(), size * object().worldScale() / 2.0F, 0};
}

// The solid's own y axis is turned onto the span. A span of (0, 2, 0) at scale 3 gives a half
// length of 3, not counting the round ends.
Solid CapsuleCollider::solid() const {
    const Vec3 scale = object().worldScale();
    return {object().pointToWorld(center),
            object().rotation() * fromToRotation(kUp, span),
            {0, glm::length(span * scale) / 2, 0},
            radius * largest(scale)};
}

} // namespace tc
