// The component that the ball really carries. To the player's kick it adds the keeper's hold on a caught ball, and
// the computer's shot along a curve for the practice scenes in which the player keeps goal.
#pragma once

#include "game/shooting/ball/Shoot.h"
#include "game/shooting/ball/ShotPath.h"

namespace tc {

class GoalDetection;

class ShootAI final : public Shoot {
public:
    inline static Ref<ShootAI> shareAI;
    /// With the sideways bend of each new path.
    inline static Event<float> EventChangeCurveRange;

    /// The keeper's hand, which a caught ball follows.
    Ref<Object> handBone;
    Ref<GoalDetection> _gd;

    bool willBeShootByUser = true;
    Direction _shootDirection = Direction::Both;
    /// From 0 to 1: how much the path must bend, and how near to a post it must end.
    float _curveLevel = 0;
    float _difficulty = 0.5F;
    /// Stretches of the path per second.
    float chuteSpeed = 0;
    Ease easeType = Ease::InOutCubic;
    /// How far the path may bend outwards, 0 to 1, from the nearest spot (0) to the farthest (1).
    Curve _animationCurve;

    /// Heights and a width to try out from the tuning bench. The path does not read them.
    float yEnd = 2.36F;
    float yMiddle = 2.8F;
    float xEnd = 3.5F;
    float yExtra = 0.5F;

    /// The last path's bounds for its bend, and all of its samples.
    float _maxLeft = 0;
    float _maxRight = 0;
    std::vector<Vec3> _debugPath;

    void reset() override { Shoot::reset(); }
    void reset(float x, float z) override;
    bool awaitsKick() const override { return willBeShootByUser && !_gkControlled && Shoot::awaitsKick(); }

    /// The keeper has caught the ball. A second later the same spot is prepared again.
    void SetGKControl();
    bool heldByKeeper() const { return _gkControlled; }

    void shoot() { shoot(_shootDirection, _curveLevel, _difficulty); }
    void shoot(Direction shootDirection, float curveLevel, float difficulty);
    /// A point 3 m before the goal line, and then the path from the line back towards the ball.
    std::vector<Vec3> createPath(Direction direction, float curveLevel, float difficulty, Vec3 ball);

    void onCollisionEnter(const Collision& collision) override;

private:
    void awake() override;
    void update() override;

    void followHand();
    float drawBend(float endX, float depth, float curveLevel);
    Routine carry();
    void steer();

    std::vector<Vec3> _ballPath;
    /// The point of the path that the ball is steered to.
    std::size_t _index = 0;
    bool _isShootByAI = false;
    RoutineHandle carrying_;
    bool _gkControlled = false;
    double _initHandTime = 0;
};

} // namespace tc
