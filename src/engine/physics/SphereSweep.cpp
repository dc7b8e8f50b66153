// A sphere crosses its step in hops shorter than its radius, and is pushed clear of what it overlaps after each.
// Its centre therefore never reaches a surface, however thin, and no trigger is jumped over.
#include "engine/physics/Physics.h"
#include "engine/physics/Proxy.h"
#include "engine/physics/RigidBody.h"

namespace tc {

namespace {

constexpr float kHopShare = 0.25F;
constexpr int kMaxHops = 256;
/// A gap this small still counts as touching, so a rolling ball does not land anew in every step.
constexpr float kSkin = 0.002F;
/// Slower impacts do not bounce, which lets a ball come to rest.
constexpr float kBounceSpeed = 0.8F;
/// Of a thin shell, over mass times radius squared.
constexpr float kInertia = 2.0F / 3;

bool near(const Bounds& bounds, Vec3 point, float reach) {
    return lengthSquared(point - glm::clamp(point, bounds.min, bounds.max)) <= reach * reach;
}

/// Answers the speed at which the two were closing.
float bounce(const Proxy& sphere, RigidBody& body, const Proxy& other, Vec3 point, Vec3 normal) {
    btRigidBody& struck = other.bullet();
    const btVector3 lever = toBullet(point) - struck.getCenterOfMassPosition();
    const Vec3 arm = -normal * sphere.solid.radius;
    const Vec3 relative =
        body.velocity + glm::cross(body.angularVelocity, arm) - fromBullet(struck.getVelocityInLocalPoint(lever));
    const float closing = -glm::dot(relative, normal);
    if (closing <= 0) return 0;

    const float give = other.movedByBullet() ? struck.computeImpulseDenominator(toBullet(point), toBullet(normal)) : 0;
    const float bounciness = closing > kBounceSpeed ? sphere.collider.bounciness * other.collider.bounciness : 0;
    const float push = (1 + bounciness) * closing / (1 / body.mass + give);

    const Vec3 slip = relative + normal * closing;
    const float toRoll = glm::length(slip) * body.mass * kInertia / (1 + kInertia);
    const float grip = std::min(toRoll, push * sphere.collider.friction * other.collider.friction);

    const Vec3 impulse = normal * push - normalized(slip) * grip;
    body.velocity += impulse / body.mass;
    body.angularVelocity += glm::cross(arm, impulse) / (kInertia * body.mass * lengthSquared(arm));
    if (other.movedByBullet()) struck.applyImpulse(toBullet(-impulse), lever);
    return closing;
}

} // namespace

void Physics::moveSphere(const Proxy& sphere, RigidBody& body, float seconds) {
    const float radius = sphere.solid.radius;
    if (radius <= 0) return;
    Vec3 centre = sphere.solid.centre;
    const Vec3 carried =
        (std::exchange(body.goal_, std::nullopt).value_or(body.pose_.position) - body.pose_.position) / seconds;
    const auto velocity = [&] { return body.isKinematic ? carried : carried + body.velocity; };
    const float travel = glm::length(velocity()) * seconds;

    std::vector<const Proxy*> neighbours;
    for (const auto& each : proxies_) {
        const bool own = each->collider.object().isWithin(body.object());
        if (!own && near(each->bounds, centre, 2 * radius + travel)) neighbours.push_back(each.get());
    }

    const int hops = 1 + static_cast<int>(std::min(float{kMaxHops}, travel / (radius * kHopShare)));
    bool blocked = false;
    for (int hop = 0; hop < hops && !blocked; ++hop) {
        centre += velocity() * (seconds / static_cast<float>(hops));
        for (const Proxy* other : neighbours) {
            const auto [distance, normal] = other->solid.nearestTo(centre);
            if (distance > radius + kSkin) continue;
            const Vec3 point = centre - normal * distance;
            const bool solid = !sphere.collider.isTrigger && !other->collider.isTrigger;
            float impact = std::max(-glm::dot(velocity(), normal), 0.0F);
            if (solid && body.isKinematic) {
                blocked |= !contacts_.touchedLastStep(sphere.collider, other->collider);
            } else if (solid) {
                centre += normal * std::max(radius - distance, 0.0F);
                impact = bounce(sphere, body, *other, point, normal);
            }
            contacts_.report(sphere.collider, other->collider, point, normal, impact);
        }
    }

    body.pose_.position += centre - sphere.solid.centre;
    const float turn = glm::length(body.angularVelocity) * seconds * kRadToDeg;
    if (!body.isKinematic && turn > 1e-3F) {
        body.pose_.rotation = glm::normalize(angleAxis(turn, body.angularVelocity) * body.pose_.rotation);
    }
}

} // namespace tc
