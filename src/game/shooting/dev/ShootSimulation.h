// The drawn-path shot: the finger draws the ball's way, its samples are projected into the pitch as waypoints, and the
// ball is carried along a smooth path through them until it nears the goal line. It sits on an interface object whose
// polyline shows the finger's trail. Screen points are pixels; the pitch is in metres.
#pragma once

#include "engine/core/Bezier.h"
#include "engine/core/Color.h"
#include "engine/scene/Object.h"
#include "game/shooting/Modes.h"

#include <optional>

namespace tc {

class Camera;
class Polyline;
class RigidBody;

class ShootSimulation final : public DrawnShot {
public:
    static constexpr float UpdateTouchDeltaTime = 0.08F;
    static constexpr float TimeToDraw = 0.4F;

    /// The layer of the projection wall that the samples are cast onto.
    int SimulationTargetLayer = 9;
    /// While any of these shows, nothing is drawn.
    std::vector<Ref<Object>> NoDrawIfActive;

    std::vector<Vec3> mousePositions;
    bool emulationPending = false;
    std::vector<Vec3> wayPointsIn3D;
    Vec3 targetPos;

    bool LocalShouldDrawLine() const;
    void ShouldDrawLine(bool draw) { drawLine = draw; }

    void EmulationMouseBegin(Vec2 pos);
    void EmulationMouseMove(Vec2 pos);
    void EmulationMouseEnd();
    void ShootNew();
    void EndTurn() override {}
    void FinishTiro();

    Routine sampleTouches() override;

    /// The index of the highest layer in the mask, or -1 for none.
    static int Layermask_to_layer(LayerMask mask);

private:
    void awake() override;
    void start() override;
    void update() override;
    void fixedUpdate() override;

    /// Where a sample's ray through the camera meets the projection wall.
    std::optional<Vec3> project(Vec3 sample) const;
    void drawTrail();
    Vec2 trailPoint(Vec2 screen) const;

    Ref<Polyline> lineRenderer;
    std::vector<Vec2> linePointsList;
    Color initialColor;
    bool drawLine = true;
    bool clearLine = true;
    double timeWhenClearLine = 0;
    int pointsMinSeparation = 0;

    Ref<Object> SimulationTargetTransform;
    Ref<RigidBody> ballRigidBody;
    std::optional<BezierPath> curve;
    int knots_ = 0;
    Vec3 prevPosition;
    float step = 0;
    float speed = 0;
};

} // namespace tc
