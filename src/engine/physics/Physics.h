// The physical world. Bullet moves boxes and capsules and answers rays.
// Spheres are swept by our own code, because a fast ball must neither tunnel nor lose its bounce.
#pragma once

#include "engine/physics/Contacts.h"

#include <optional>

namespace tc {

class BulletWorld;
class Proxy;

struct RaycastHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

class Physics {
public:
    Physics();
    ~Physics();
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;

    Vec3 gravity{0, -9.81F, 0};

    /// The nearest collider along the ray, triggers included. `ray.direction` is of unit length.
    std::optional<RaycastHit> raycast(const Ray& ray, float maxDistance, LayerMask layers = kAllLayers);

private:
    friend class Collider;
    friend class Engine;

    void add(Collider& collider);
    void remove(Collider& collider);

    /// Puts every body's object `share` of the way from its last step but one to its last.
    static void showBodies(float share);
    void step(float seconds);
    void syncProxies();
    void moveSphere(const Proxy& sphere, RigidBody& body, float seconds);
    void moveOthers(float seconds);

    std::unique_ptr<BulletWorld> bullet_;
    std::vector<std::unique_ptr<Proxy>> proxies_;
    Contacts contacts_;
};

Physics& physics();

} // namespace tc
