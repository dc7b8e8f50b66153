// Bullet's side of the world and of each collider. Only for use inside this folder.
#pragma once

#include "engine/physics/Collider.h"

#include <btBulletDynamicsCommon.h>

namespace tc {

inline btVector3 toBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion toBullet(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline Vec3 fromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat fromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

class BulletWorld {
    /// Bullet's pools start room for 4096 contacts, some 4 MB, where a pitch has a few dozen at most; a contact
    /// beyond the pool is allocated on its own, so the smaller pools change nothing but the memory.
    static btDefaultCollisionConstructionInfo pools() {
        btDefaultCollisionConstructionInfo info;
        info.m_defaultMaxPersistentManifoldPoolSize = 256;
        info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
        return info;
    }

    btDefaultCollisionConfiguration configuration_{pools()};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;

public:
    btCollisionDispatcher dispatcher{&configuration_};
    btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase_, &solver_, &configuration_};
};

class Proxy {
public:
    Proxy(Collider& source, btDiscreteDynamicsWorld& dynamics) : collider(source), dynamics_(dynamics) {}
    ~Proxy();
    Proxy(const Proxy&) = delete;
    Proxy& operator=(const Proxy&) = delete;

    static Proxy& of(const btCollisionObject& object) { return *static_cast<Proxy*>(object.getUserPointer()); }

    /// Catches up with whatever the game has done to the collider.
    void sync();
    /// Notes the collider's place without telling Bullet, which put it there.
    void settle();

    bool isSweptSphere() const { return body && solid.halfSize == Vec3{}; }
    bool movedByBullet() const { return mass_ > 0; }
    btRigidBody& bullet() const { return *bullet_; }

    Collider& collider;
    /// The enabled rigid body on the collider's own object.
    RigidBody* body = nullptr;
    Solid solid;
    Bounds bounds;

private:
    void rebuild();

    btDiscreteDynamicsWorld& dynamics_;
    std::unique_ptr<btCollisionShape> shape_;
    std::unique_ptr<btRigidBody> bullet_;
    float mass_ = 0;
    bool ghost_ = false;
};

} // namespace tc
