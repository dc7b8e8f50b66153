// Carries the keeper across the goal: side steps before a dive, and then a flight that brings his hand to the ball.
#pragma once

#include "engine/core/Curve.h"
#include "engine/scene/Event.h"
#include "engine/scene/Object.h"

namespace tc {

class Animator;
class GoalKeeper;

class GoalKeeperHorizontalFly final : public Component {
public:
    inline static Ref<GoalKeeperHorizontalFly> share;
    /// With a quarter of the fly distance.
    inline static Event<float> EventChangeFlyDistance;
    inline static Event<bool> EventChangeIsAIControl;

    /// The flight's progress over the dive's.
    Curve _curve;
    /// Goes on correcting his flight through the first half of the dive.
    bool _superGoalKeeper = false;
    /// Seconds for which he slides on after a dive.
    float _postSaveMoveDuration = 1;

    bool IsAIControl() const { return _isAIControl; }
    void setIsAIControl(bool byComputer);
    void MoveGKToLeft();
    void MoveGKToRight();
    void setFlyDistance(float distance);
    void reset();

private:
    void awake() override;
    void onEnable() override;
    void start() override;
    void update() override;

    void followShot();
    void calculateFlyingDistance();
    void fly();
    void moveAfterSave();

    Ref<GoalKeeper> _goalKeeper;
    Ref<Animator> _animator;
    float _deltaDistance = 0.5F;
    float beginX = 0;
    float endX = 0;
    float _sign = 1;
    float _postSaveMoveSpeed = 1;
    float _postSaveMoveDurationDeltaTime = 0;
    bool _isShoot = false;
    bool _isAIControl = false;
    bool isSaving = false;
    bool justFinishSaving = false;
};

} // namespace tc
