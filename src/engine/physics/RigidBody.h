// Makes its object, with the one collider on it, move by the laws of physics.
// Moving the object itself is a jump: it hits nothing on the way.
#pragma once

#include "engine/scene/Object.h"

#include <optional>

namespace tc {

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

class RigidBody final : public Component {
public:
    Vec3 velocity;
    /// Radians per second, about the world's axes.
    Vec3 angularVelocity;
    float mass = 1;
    /// The share of the speed lost per second.
    float drag = 0;
    float angularDrag = 0.05F;
    bool useGravity = true;
    /// Moved only by the game. A kinematic sphere still reports what it touches.
    bool isKinematic = false;

    /// Where the last physics step left it. The object trails this by up to a step, so that motion looks even.
    Vec3 position();
    /// Travels to `goal` in the next step; a sphere stops short at the first new thing it hits.
    void movePosition(Vec3 goal) { goal_ = goal; }
    void addForce(Vec3 force, ForceMode mode = ForceMode::Force);

private:
    friend class Physics;

    struct Pose {
        Vec3 position;
        Quat rotation;
        bool operator==(const Pose&) const = default;
    };

    void onEnable() override;
    void onDisable() override;

    void adoptJumps();
    void accelerate(Vec3 gravity, float step);
    /// Puts the object between the last two steps.
    void show(float share);

    Pose pose_;
    Pose previous_;
    Pose shown_;
    Vec3 acceleration_;
    std::optional<Vec3> goal_;
};

} // namespace tc
