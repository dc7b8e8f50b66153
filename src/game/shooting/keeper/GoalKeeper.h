// The keeper's mind. He watches the point where the ball will cross the goal plane, dives so as to get there with
// it, and reaches for it. He decides no goals: he stops only what his colliders touch.
#pragma once

#include "engine/core/Curve.h"
#include "engine/scene/Event.h"
#include "engine/scene/Object.h"

namespace tc {

class Animator;

/// On the line z = `standingZ`, halving the angle between the posts as seen from the ball.
Vec3 keeperSpot(Vec3 ball, Vec3 leftPost, Vec3 rightPost, float standingZ);

/// Whether a keeper is standing or stepping, and so still free to choose his dive.
bool isOnHisFeet(const Animator& keeper);

class GoalKeeper final : public Component {
public:
    inline static Ref<GoalKeeper> share;
    /// The ball has touched him before the shot ended.
    inline static Event<> EventBallHitGK;

    Ref<Object> leftHand;
    Ref<Object> rightHand;
    /// Where he gathers a caught ball to.
    Ref<Object> cradle;
    /// A child of the cradle, which a caught ball follows.
    Ref<Object> heldBall;
    /// How far the hands reach: by the dive's progress, and by the metres that the ball has still to fly.
    Curve diveHitWeight;
    Curve distanceWeight;
    float _weight = 1;
    /// The metres over which the animations' "direction", "distance" and "height" run from 0 to 1.
    float _minDistance = 0.4F;
    float _maxDistance = 2.4F;
    float _minHeight = 0.3F;
    float _maxHeight = 1.8F;
    /// The share of a dive that is skipped for each second that it starts late.
    float _predictFactor = 2;
    float _goalKeeperZ = -0.5F;

    /// 1 until he or the frame of the goal has touched this shot, and then 0.
    int _isTouchedTheBall = 1;

    /// Stands him up, in his place for the next kick.
    void reset();
    /// For the cue at the end of a clip that should leave him standing ready.
    void onAnimEnd_Idle() { reset(); }
    void placeGK();
    void GoalKeeperSave(bool hasBall);

    /// The side of the crossing point: 0 towards -x, 1 towards +x.
    float direction() const { return _direction; }

    void onCollisionEnter(const Collision& collision) override;

private:
    void awake() override;
    void onEnable() override;
    void fixedUpdate() override;

    void evaluateTarget();
    void updateParamToAnimator();
    void checkJump();
    void doJump(float startTime);
    float GetHitWeight() const;
    void reachForBall();
    void gatherBall();

    Ref<Animator> _animator;
    float _direction = 0.5F;
    float _distance = 0;
    float _height = 0;
    /// How far the hands have closed round a caught ball, 0 to 1.
    float gathered_ = 0;
    /// In the cradle's frame.
    Vec3 caughtAt_;
    bool isEvaluateTarget = true;
    bool _isJumped = true;
    bool _isShootEnd = true;
};

} // namespace tc
