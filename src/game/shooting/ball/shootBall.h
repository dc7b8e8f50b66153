// The computer's kick in an offline World Cup match. It aims at one of the scene's points, less exactly the weaker its
// team, carries the ball there along a curve, and then hands it back to the physics.
#pragma once

#include "engine/scene/Object.h"

#include <array>

namespace tc {

class RigidBody;
class TrailRenderer;

class shootBall final : public Component {
public:
    /// The aim points; there must be at least one.
    std::vector<Ref<Object>> targets;
    /// Behind the goal. A ball that has passed it is left alone.
    Ref<Object> endPoint;
    Ref<TrailRenderer> trail;

    /// Real seconds from arming to the kick, and game seconds from the kick to the aim point.
    float waitToKickTime = 1;
    float timeToTarget = 1;
    int curveSegments = 1;
    /// A ball this near to its next point of the curve skips that point.
    float distanceToPoint = 0;
    /// The least that a shot bends, in metres. The most is the team's strength.
    float minCurve = 0;
    /// How far off its aim a team of strength 1 can be, in metres.
    float margeErrorX = 0;
    float margenErrorY = 0;
    /// For a developer placing the kicker: says so in the log while the ball waits for the kick.
    bool pelotaQuieta = false;

    /// Takes one kick from wherever the ball lies.
    void arm();

    Vec3 GetCurvePoint(float t) const;

    void onCollisionEnter(const Collision& collision) override;
    void onTriggerEnter(Collider& other) override;

private:
    void awake() override;
    void fixedUpdate() override;

    void aim();
    void SetCurvePoints(Vec3 puntoFinalTiro);
    void CosasDeOtrosScripts();
    void fly();
    /// How far along the curve the ball is once it has covered this many slices.
    float progress(int slices) const { return static_cast<float>(slices) / static_cast<float>(curveSegments); }
    void moveTo(int slices);
    void FinishTiro();
    void letGo();
    void clearTrailSoon();

    Ref<RigidBody> rb;
    int dificultadIA = 1;
    std::array<Vec3, 3> curvePoints;
    Vec3 prevPosition;
    /// Slices covered, and the seconds since the last.
    int pointInCurve = 0;
    float moveTimer = 0;

    /// Disarmed.
    bool restart = true;
    bool calculateCurve = true;
    /// The wait is over, and the ball is on its curve.
    bool isShot = false;
    bool kickAnnounced_ = false;
};

} // namespace tc
