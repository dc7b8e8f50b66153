// The shapes that things bump into. Sizes are in the object's own frame and follow its scale.
// Contacts and triggers reach the components on the collider's object, and on its rigid body's if that lies above it.
#pragma once

#include "engine/physics/Solid.h"
#include "engine/scene/Object.h"

namespace tc {

class RigidBody;

class Collider : public Component {
public:
    /// A trigger stops nothing; it only reports what passes through.
    bool isTrigger = false;
    Vec3 center;
    /// A contact uses the product of the two sides' values.
    float bounciness = 0.3F;
    float friction = 0.7F;

    virtual Solid solid() const = 0;
    Bounds bounds() const { return solid().bounds(); }
    /// The nearest rigid body at or above this object.
    RigidBody* attachedBody() const;

protected:
    void onEnable() override;
    void onDisable() override;
};

class SphereCollider final : public Collider {
public:
    explicit SphereCollider(float sphereRadius) : radius(sphereRadius) {}
    Solid solid() const override;

    float radius;
};

class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec3 boxSize, Vec3 boxCenter = {}) : size(boxSize) { center = boxCenter; }
    Solid solid() const override;

    Vec3 size;
};

/// Everything within `radius` of the line from one point to another.
class CapsuleCollider final : public Collider {
public:
    CapsuleCollider(Vec3 from, Vec3 to, float capsuleRadius) : span(to - from), radius(capsuleRadius) {
        center = (from + to) / 2.0F;
    }
    Solid solid() const override;

    Vec3 span;
    float radius;
};

struct Collision {
    Collider& other;
    Vec3 point;
    /// From the other collider towards this one.
    Vec3 normal;
    /// How fast the two were closing, in metres per second.
    float impactSpeed;
};

} // namespace tc
