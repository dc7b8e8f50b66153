/*
 * Keeps one Bullet body in line with one collider. Before a step or a ray, sync reads the
 * collider's shape afresh and either moves the Bullet body or, when its size, mass or role has
 * changed, builds a new one. Swept spheres are entered without mass or contact response, so Bullet
 * knows where they are but neither moves them nor lets them push.
 */
#include "engine/physics/Proxy.h"

#include "engine/physics/RigidBody.h"
#include "engine/scene/Roster.h"

namespace tc {

namespace {

std::unique_ptr<btCollisionShape> makeShape(const Solid& solid) {
    if (solid.radius == 0) return std::make_unique<btBoxShape>(toBullet(solid.halfSize));
    if (solid.halfSize == Vec3{}) return std::make_unique<btSphereShape>(solid.radius);
    // Bullet's capsule height runs between the centres of its round ends, which is twice the half
    // size.
    return std::make_unique<btCapsuleShape>(solid.radius, solid.halfSize.y * 2);
}

/// A turning object's scale wavers in its last digits, which is no reason for a new shape.
bool sameSize(const Solid& a, const Solid& b) {
    return glm::distance(a.halfSize, b.halfSize) + std::abs(a.radius - b.radius) < 1e-3F;
}

// Looks at this very object only, so a collider on a child of a body's object finds none and gets
// no mass.
RigidBody* bodyOn(const Object& object) {
    for (RigidBody* body : Roster<RigidBody>::all()) {
        if (&body->object() == &object) return body;
    }
    return nullptr;
}

} // namespace

Proxy::~Proxy() {
    // The world holds a plain pointer to the body, so it must let go before the body is freed.
    if (bullet_) dynamics_.removeRigidBody(bullet_.get());
}

void Proxy::sync() {
    // settle overwrites `solid`, so the old one is copied first to tell a move from a change of
    // size.
    const Solid before = solid;
    settle();
    body = bodyOn(collider.object());
    // Bullet treats zero mass as immovable, which suits scenery, kinematic bodies and swept
    // spheres alike.
    const float mass = body && !body->isKinematic && !isSweptSphere() ? body->mass : 0;
    const bool ghost = collider.isTrigger || isSweptSphere();
    if (!bullet_ || !sameSize(before, solid) || mass != mass_ || ghost != ghost_) {
        mass_ = mass;
        ghost_ = ghost;
        rebuild();
    } else if (solid != before) {
        bullet_->setCenterOfMassTransform(btTransform{toBullet(solid.rotation), toBullet(solid.centre)});
        // Without this, a ray cast before the next step would still test the box at the old place.
        dynamics_.updateSingleAabb(bullet_.get());
    }
}

void Proxy::settle() {
    const Solid now = collider.solid();
    // The comparison is exact, so even a tiny move is taken over; only the choice to rebuild
    // allows some tolerance.
    if (now == solid) return;
    solid = now;
    bounds = solid.bounds();
}

void Proxy::rebuild() {
    // The old body leaves the world before its shape is replaced, as the world would otherwise
    // reach a freed shape through it.
    if (bullet_) dynamics_.removeRigidBody(bullet_.get());
    shape_ = makeShape(solid);
    btVector3 inertia{0, 0, 0};
    if (mass_ > 0) shape_->calculateLocalInertia(mass_, inertia);

    btRigidBody::btRigidBodyConstructionInfo info{mass_, nullptr, shape_.get(), inertia};
    info.m_startWorldTransform = btTransform{toBullet(solid.rotation), toBullet(solid.centre)};
    info.m_friction = collider.friction;
    info.m_restitution = collider.bounciness;
    bullet_ = std::make_unique<btRigidBody>(info);
    bullet_->setUserPointer(this);
    // Gravity is already in the velocities that Bullet is handed, and the game may push a body at any time.
    bullet_->setFlags(BT_DISABLE_WORLD_GRAVITY);
    bullet_->setActivationState(DISABLE_DEACTIVATION);
    // Bullet still finds contacts for such a body but does not push anything apart because of
    // them.
    if (ghost_) bullet_->setCollisionFlags(bullet_->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    // Comes after the flags, because on adding, the world gives its own gravity to a moving body
    // that does not refuse it.
    dynamics_.addRigidBody(bullet_.get());
}

} // namespace tc
