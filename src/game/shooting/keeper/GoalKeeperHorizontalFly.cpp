#include "game/shooting/keeper/GoalKeeperHorizontalFly.h"

#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "game/shooting/ball/Shoot.h"
#include "game/shooting/judge/BallTarget.h"
#include "game/shooting/judge/GoalDetermine.h"
#include "game/shooting/keeper/GoalKeeper.h"
#include "game/shooting/keeper/GoalKeeperClone.h"
#include "game/shooting/keeper/GoalKeeperLevel.h"

namespace tc {

namespace {

/// He steps across first for a ball that needs more than this share of his flight.
constexpr float kEasyFlightShare = 0.3F;

} // namespace

void GoalKeeperHorizontalFly::awake() {
    share = this;
    _goalKeeper = object().get<GoalKeeper>();
    _animator = object().get<Animator>();
}

void GoalKeeperHorizontalFly::onEnable() {
    Shoot::EventShoot.subscribe(whileEnabled(), [this] { _isShoot = true; });
    GoalDetermine::EventFinishShoot.subscribe(whileEnabled(),
                                              [this](bool /*isGoal*/, Area /*area*/) { _isShoot = false; });
}

void GoalKeeperHorizontalFly::start() {
    // Not the previous level, as when control is handed back later: the scene may have set one since it began.
    _isAIControl = true;
    GoalKeeperLevel::share->applyFirstLevel();
    EventChangeIsAIControl.raise(true);
}

void GoalKeeperHorizontalFly::setIsAIControl(bool byComputer) {
    _isAIControl = byComputer;
    if (byComputer) {
        GoalKeeperLevel::share->setGKPreviousLevel();
    } else {
        GoalKeeperLevel::share->setGKControlByHuman();
    }
    EventChangeIsAIControl.raise(byComputer);
}

void GoalKeeperHorizontalFly::MoveGKToLeft() { _animator->setInteger("move", -1); }
void GoalKeeperHorizontalFly::MoveGKToRight() { _animator->setInteger("move", 1); }

void GoalKeeperHorizontalFly::setFlyDistance(float distance) {
    _deltaDistance = distance;
    EventChangeFlyDistance.raise(distance / 4);
}

void GoalKeeperHorizontalFly::reset() {
    _isShoot = isSaving = justFinishSaving = false;
    _postSaveMoveDurationDeltaTime = 0;
}

void GoalKeeperHorizontalFly::update() {
    if (_isShoot) {
        followShot();
    } else if (_isAIControl) {
        _animator->setInteger("move", 0);
    }
    if (justFinishSaving) moveAfterSave();
    if (!_isAIControl && isOnHisFeet(*_animator) && !Input::held()) _animator->setInteger("move", 0);
}

void GoalKeeperHorizontalFly::followShot() {
    const bool wasSaving = std::exchange(isSaving, _animator->inState("save"));
    if (isOnHisFeet(*_animator)) {
        calculateFlyingDistance();
    } else if (isSaving) {
        if (_superGoalKeeper && _animator->normalizedTime() < 0.5F) calculateFlyingDistance();
        fly();
        justFinishSaving = false;
    }
    if (wasSaving && !isSaving) justFinishSaving = true;
    // A man on the ground takes no steps.
    if (!isOnHisFeet(*_animator)) _animator->setInteger("move", 0);
}

void GoalKeeperHorizontalFly::calculateFlyingDistance() {
    const GoalKeeperClone& clone = *GoalKeeperClone::share;
    beginX = object().position().x;
    const float across = BallTarget::share->object().position().x - beginX;
    const float near = _goalKeeper->direction() == 0 ? clone.nearDistanceRight() : clone.nearDistanceLeft();
    _sign = across < 0 ? -1 : 1;
    if (_isAIControl)
        _animator->setFloat("move", std::abs(across) > near + kEasyFlightShare * _deltaDistance ? _sign : 0);

    const float deltaX = std::min(std::abs(across), near + _deltaDistance) - near;
    endX = beginX + deltaX * _sign;
    _postSaveMoveSpeed = 2 * deltaX;
}

void GoalKeeperHorizontalFly::fly() {
    // He never flies against his own dive. That is judged from where he took off, which for a wide kick is far from
    // the middle of the goal.
    const float diveSign = _goalKeeper->direction() == 1 ? 1 : -1;
    if ((endX - beginX) * diveSign < 0) {
        endX = 2 * beginX - endX;
        _sign = -diveSign;
    }
    Vec3 position = object().position();
    position.x = lerp(beginX, endX, _curve.evaluate(_animator->normalizedTime()));
    object().setPosition(position);
}

void GoalKeeperHorizontalFly::moveAfterSave() {
    _postSaveMoveDurationDeltaTime += Time::delta();
    if (_postSaveMoveDurationDeltaTime < _postSaveMoveDuration) {
        object().translate(kRight * (Time::delta() * _postSaveMoveSpeed * _sign));
    } else {
        reset();
    }
}

} // namespace tc
