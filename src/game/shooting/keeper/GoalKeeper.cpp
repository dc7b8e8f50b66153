/*
 * Takes the keeper through one shot. EventShoot opens it, and each fixed step then measures the
 * crossing point against his place, feeds his animator and the clone's, and starts the dive when
 * the clone's length covers the ball's remaining time. His hands are placed in the inverse
 * kinematics callback, and a touch of the ball switches him to holding it. EventFinishShoot closes
 * the shot, after which reset() readies him.
 */
#include "game/shooting/keeper/GoalKeeper.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/shooting/Field.h"
#include "game/shooting/ball/ShootAI.h"
#include "game/shooting/judge/BallTarget.h"
#include "game/shooting/judge/GoalDetermine.h"
#include "game/shooting/keeper/GoalKeeperClone.h"

namespace tc {

namespace {

/// Below this "distance" he saves with his body and does not dive.
constexpr float kCentreDistance = 0.15F;
/// He does not reach for a ball that will pass higher than this.
constexpr float kHighestReach = 2.5F;
constexpr float kGatherSeconds = 0.35F;
/// From the middle of a held ball to each wrist.
constexpr float kGrip = 0.18F;

Vec3 onGround(Vec3 point) { return {point.x, 0, point.z}; }
Object& ball() { return ShootAI::shareAI->object(); }
Vec3 crossingPoint() { return BallTarget::share->object().position(); }

} // namespace

Vec3 keeperSpot(Vec3 ball, Vec3 leftPost, Vec3 rightPost, float standingZ) {
    const Vec3 from = onGround(ball);
    const float toLeft = glm::distance(from, onGround(leftPost));
    const float toRight = glm::distance(from, onGround(rightPost));
    const Vec3 onGoalLine = onGround(lerp(leftPost, rightPost, toLeft / (toLeft + toRight)));
    return lerp(from, onGoalLine, inverseLerp(from.z, onGoalLine.z, standingZ));
}

bool isOnHisFeet(const Animator& keeper) {
    return keeper.inState("idle") || keeper.inState("move left") || keeper.inState("move right");
}

void GoalKeeper::awake() {
    share = this;
    _animator = object().get<Animator>();
}

void GoalKeeper::onEnable() {
    // He may have left the pitch before the last shot was judged.
    _isShootEnd = true;
    Shoot::EventShoot.subscribe(whileEnabled(), [this] { _isShootEnd = _isJumped = false; });
    GoalDetermine::EventFinishShoot.subscribe(whileEnabled(),
                                              [this](bool /*isGoal*/, Area /*area*/) { _isShootEnd = true; });
    // Back on his feet after a dive, he takes his spot for the next kick; while the ball is still in play he stays
    // where he fell, for it to find him there.
    _animator->onCue.subscribe(whileEnabled(), [this](const std::string& cue) {
        if (cue == "onAnimEnd_Idle" && _isShootEnd) onAnimEnd_Idle();
    });
    _animator->onInverseKinematics.subscribe(whileEnabled(), [this] {
        reachForBall();
        gatherBall();
    });
}

void GoalKeeper::reset() {
    GoalKeeperSave(false);
    gathered_ = 0;
    // Marked as having jumped, so that he cannot dive before EventShoot clears the flag.
    _isJumped = true;
    _isTouchedTheBall = 1;
    isEvaluateTarget = true;
    _animator->play("idle");
    placeGK();
}

void GoalKeeper::placeGK() {
    const GoalDetermine& judge = *GoalDetermine::share;
    object().setPosition(
        keeperSpot(ball().position(), judge._poleLeft->position(), judge._poleRight->position(), _goalKeeperZ));
}

void GoalKeeper::GoalKeeperSave(bool hasBall) { _animator->setBool("hasBall", hasBall); }

void GoalKeeper::fixedUpdate() {
    if (_isShootEnd) return;
    if (isEvaluateTarget) evaluateTarget();
    if (isOnHisFeet(*_animator) && ball().position().z < 0) updateParamToAnimator();
    if (!_isJumped) checkJump();
}

// With the default ranges, a crossing point 0.2 towards +x gives a direction of 0.75; one 1.4 away
// gives a distance of 0.5, and a height of 1.05 gives 0.5.
void GoalKeeper::evaluateTarget() {
    const Vec3 target = crossingPoint();
    const float across = target.x - object().position().x;
    _direction = inverseLerp(-_minDistance, _minDistance, across);
    _distance = inverseLerp(_minDistance, _maxDistance, std::abs(across));
    _height = inverseLerp(_minHeight, _maxHeight, target.y);
}

void GoalKeeper::updateParamToAnimator() {
    for (const Ref<Animator>& machine : {_animator, GoalKeeperClone::share->animator}) {
        machine->setFloat("direction", _direction);
        machine->setFloat("distance", _distance);
        // After a touch the height stays as it was, so a deflected ball does not change the dive.
        if (_isTouchedTheBall == 1) machine->setFloat("height", _height);
    }
}

void GoalKeeper::checkJump() {
    auto& body = ball().require<RigidBody>();
    if (body.velocity.z <= 0) return;
    const float jumpDuration = GoalKeeperClone::share->animator->stateLength();
    const float timeLeft = (crossingPoint().z - body.position().z) / body.velocity.z;
    if (timeLeft >= 0 && timeLeft <= jumpDuration) doJump((jumpDuration - timeLeft) * _predictFactor);
}

void GoalKeeper::doJump(float startTime) {
    constexpr float kFadeSeconds = 0.08F;
    // Freezes the direction for the whole dive, since reachForBall() still uses it. Only reset()
    // lets him aim again.
    isEvaluateTarget = false;
    _isJumped = true;
    _animator->crossFade(_distance < kCentreDistance ? "save center" : "save", kFadeSeconds, startTime);
}

float GoalKeeper::GetHitWeight() const {
    if (!_animator->inState("save") && !_animator->inState("save center")) return 0;
    const Vec3 target = crossingPoint();
    if (target.y >= kHighestReach) return 0;
    return diveHitWeight.evaluate(_animator->normalizedTime()) * static_cast<float>(_isTouchedTheBall) *
           distanceWeight.evaluate(std::abs(target.z - ball().position().z));
}

void GoalKeeper::reachForBall() {
    const float weight = 2 * _weight * GetHitWeight();
    if (weight <= 0) return;
    // The direction shares the reach between the hands: at 0.75 the left gets three times the
    // weight of the right.
    reachWithTwoBones(*leftHand, crossingPoint(), weight * _direction);
    reachWithTwoBones(*rightHand, crossingPoint(), weight * (1 - _direction));
}

void GoalKeeper::gatherBall() {
    if (!_animator->getBool("hasBall")) return;
    gathered_ = moveTowards(gathered_, 1, Time::delta() / kGatherSeconds);
    const float weight = ease(Ease::InOutSine, gathered_);
    heldBall->setLocalPosition(caughtAt_ * (1 - weight));
    // The grip's weight passes 1 a third of the way through, when the eased ball has made only a
    // quarter of its path, so the hands close before it is drawn in.
    reachWithTwoBones(*leftHand, heldBall->pointToWorld(-kRight * kGrip), 3 * gathered_);
    reachWithTwoBones(*rightHand, heldBall->pointToWorld(kRight * kGrip), 3 * gathered_);
}

void GoalKeeper::onCollisionEnter(const Collision& collision) {
    if (collision.other.object().tag != tags::kBall || _animator->getBool("hasBall")) return;
    _isTouchedTheBall = 0;
    // A ball that rolls into him after the shot was judged is still caught, but not announced.
    if (!_isShootEnd) EventBallHitGK.raise();
    GoalKeeperSave(true);
    // Kept in the cradle's frame, so the gathering starts where the ball touched him and follows
    // his body as he moves.
    caughtAt_ = cradle->pointToLocal(collision.other.object().position());
    heldBall->setLocalPosition(caughtAt_);
    ShootAI::shareAI->SetGKControl();
}

} // namespace tc
