/*
 * Advances the world one fixed slice at a time and answers rays. Each step applies gravity to the
 * bodies, brings the proxies up to date, sweeps the spheres, lets Bullet move the rest, writes the
 * poses back to the objects and finally delivers the contacts. Between steps, showBodies places
 * the objects part of the way along their last move.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Proxy.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Roster.h"

namespace tc {

namespace {

// Set by the constructor, so a Physics must exist before the first collider is enabled.
Physics* current = nullptr;

class LayerRay : public btCollisionWorld::ClosestRayResultCallback {
public:
    LayerRay(const btVector3& from, const btVector3& to, LayerMask layers)
        : ClosestRayResultCallback(from, to), layers_(layers) {}

    // Replaces Bullet's own group filter, so layers alone decide what a ray can hit.
    bool needsCollision(btBroadphaseProxy* entry) const override {
        const Proxy& proxy = Proxy::of(*static_cast<btCollisionObject*>(entry->m_clientObject));
        return (layers_ & layerMask(proxy.collider.object().layer())) != 0;
    }

private:
    LayerMask layers_;
};

void reportTouches(const btPersistentManifold& manifold, Contacts& contacts) {
    constexpr float kTouching = 0.005F;
    const Proxy& a = Proxy::of(*manifold.getBody0());
    const Proxy& b = Proxy::of(*manifold.getBody1());
    if (a.isSweptSphere() || b.isSweptSphere()) return;
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        const btManifoldPoint& touch = manifold.getContactPoint(i);
        // Bullet also keeps points that are merely close; beyond this gap they are no touch yet.
        if (touch.getDistance() > kTouching) continue;
        // Impulse times the summed inverse masses is the change in closing speed: an impulse of 6
        // between masses 2 and 3 gives 5. An immovable side adds 0.
        const float speed = touch.getAppliedImpulse() * (a.bullet().getInvMass() + b.bullet().getInvMass());
        contacts.report(a.collider, b.collider, fromBullet(touch.getPositionWorldOnB()),
                        fromBullet(touch.m_normalWorldOnB), speed);
    }
}

} // namespace

Physics& physics() { return *current; }

Physics::Physics() : bullet_(std::make_unique<BulletWorld>()) { current = this; }
// Members go in reverse order, so the proxies leave the Bullet world before it is destroyed.
Physics::~Physics() = default;

// Held by pointer because Bullet stores each proxy's address, which must not change when the list
// grows.
void Physics::add(Collider& collider) { proxies_.push_back(std::make_unique<Proxy>(collider, bullet_->dynamics)); }

void Physics::remove(Collider& collider) {
    std::erase_if(proxies_, [&](const auto& proxy) { return &proxy->collider == &collider; });
}

std::optional<RaycastHit> Physics::raycast(const Ray& ray, float maxDistance, LayerMask layers) {
    // Objects may have moved since the last step, and the ray should meet them where they are now.
    syncProxies();
    LayerRay query{toBullet(ray.origin), toBullet(ray.at(maxDistance)), layers};
    bullet_->dynamics.rayTest(query.m_rayFromWorld, query.m_rayToWorld, query);
    if (!query.hasHit()) return std::nullopt;
    // The fraction is a share of the whole ray: 0.25 of 40 is 10. That is a true distance only for
    // a direction of unit length.
    return RaycastHit{Proxy::of(*query.m_collisionObject).collider, fromBullet(query.m_hitPointWorld),
                      normalized(fromBullet(query.m_hitNormalWorld)), query.m_closestHitFraction * maxDistance};
}

void Physics::showBodies(float share) {
    for (RigidBody* body : Roster<RigidBody>::all()) {
        body->adoptJumps();
        body->show(share);
    }
}

void Physics::syncProxies() {
    for (const auto& proxy : proxies_) proxy->sync();
}

void Physics::step(float seconds) {
    for (RigidBody* body : Roster<RigidBody>::all()) {
        body->adoptJumps();
        // Saved before anything moves, as the starting point for showing the body between two
        // steps.
        body->previous_ = body->pose_;
        body->accelerate(gravity, seconds);
    }
    // Comes before the velocities are handed over, because syncing may build a new Bullet body,
    // which starts at rest.
    syncProxies();
    for (const auto& proxy : proxies_) {
        if (!proxy->movedByBullet()) continue;
        proxy->bullet().setLinearVelocity(toBullet(proxy->body->velocity));
        proxy->bullet().setAngularVelocity(toBullet(proxy->body->angularVelocity));
    }
    for (const auto& proxy : proxies_) {
        if (proxy->isSweptSphere()) moveSphere(*proxy, *proxy->body, seconds);
    }
    moveOthers(seconds);

    for (RigidBody* body : Roster<RigidBody>::all()) {
        // A goal set for this step overrides the position once and is cleared by the exchange.
        body->pose_.position = std::exchange(body->goal_, std::nullopt).value_or(body->pose_.position);
        body->show(1);
    }
    for (const auto& proxy : proxies_) {
        // Records where Bullet has put the shape, so that the next sync does not take the move for
        // one made by the game.
        if (proxy->movedByBullet()) proxy->settle();
    }
    // Comes last because hooks may destroy colliders, which takes proxies out of the list that the
    // loops above walk through.
    contacts_.deliver();
}

void Physics::moveOthers(float seconds) {
    // With nothing for Bullet to move, its step is skipped, and so is the reading of its contacts.
    if (std::ranges::none_of(proxies_, &Proxy::movedByBullet)) return;
    // Zero substeps makes Bullet advance by exactly `seconds` instead of cutting the time into
    // steps of its own.
    bullet_->dynamics.stepSimulation(seconds, 0);

    for (const auto& proxy : proxies_) {
        if (!proxy->movedByBullet()) continue;
        const btRigidBody& moved = proxy->bullet();
        RigidBody& body = *proxy->body;
        const Quat rotation = fromBullet(moved.getOrientation());
        // Bullet tracks the collider's centre, not the object's origin. With centre (0, 1, 0),
        // scale 2 and no turn, a mass centre at height 5 puts the object at 3.
        const Vec3 offset = proxy->collider.center * body.object().worldScale();
        body.pose_ = {fromBullet(moved.getCenterOfMassPosition()) - rotation * offset, rotation};
        body.velocity = fromBullet(moved.getLinearVelocity());
        body.angularVelocity = fromBullet(moved.getAngularVelocity());
    }
    for (int i = 0; i < bullet_->dispatcher.getNumManifolds(); ++i) {
        reportTouches(*bullet_->dispatcher.getManifoldByIndexInternal(i), contacts_);
    }
}

} // namespace tc
