/*
 * Plays the computer's shot along a curve drawn in advance, and holds a caught ball in the
 * keeper's hand. Each frame update() serves one state: the hold comes first, then the player's own
 * kick, then the computer's shot. That shot has two halves running side by side: carry() moves the
 * kinematic ball from point to point, while steer() sets the velocity it will have on release.
 * Both read _ballPath, which runs from the goal back to the ball, so they count their indices
 * down. A reset, a catch and a new shot each stop a carry still under way.
 */
#include "game/shooting/ball/ShootAI.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/RigidBody.h"
#include "game/career/LevelManager.h"
#include "game/shooting/judge/GoalDetection.h"
#include "game/shooting/turns/DemoShoot.h"
#include "game/shooting/wall/Wall.h"

namespace tc {

namespace {

constexpr float kHoldSeconds = 1;
constexpr float kBoxesSpotZ = -30;

constexpr int kSlide = 20;
constexpr float kWidestBend = 3.5F;
/// The path peaks over where a wall would stand.
constexpr float kWallDistance = 11;
constexpr float kLastSteeringZ = -3;

bool coinToss() { return rng().range(0, 2) == 1; }

} // namespace

void ShootAI::awake() {
    Shoot::awake();
    shareAI = this;
}

void ShootAI::reset(float x, float z) {
    if (_gd) _gd->RestartLevel();
    carrying_.stop();
    // Outside the tutorial and online matches, Shoot::spotFor() multiplies this depth by 1.6, so
    // the boxes' -30 puts the ball at -48.
    Shoot::reset(x, LevelManager::LevelGameMode == LevelManager::GameMode::BoxTakeDown ? kBoxesSpotZ : z);
    // A carry stopped halfway never reaches the line that frees the ball, and a hold may be cut
    // short too, so the physics is switched back on here.
    _ball->isKinematic = false;
    _ball->useGravity = true;
    _isShootByAI = _gkControlled = false;
}

void ShootAI::update() {
    if (_gkControlled) {
        followHand();
    } else if (willBeShootByUser) {
        Shoot::update();
    } else if (_isShooting && _isShootByAI) {
        steer();
    }
}

void ShootAI::onCollisionEnter(const Collision& collision) {
    // Whatever the keeper falls against, he keeps hold of the ball.
    if (_gkControlled) return EventOnCollisionEnter.raise(collision);
    Shoot::onCollisionEnter(collision);
    if (!_isShooting) carrying_.stop();
}

void ShootAI::SetGKControl() {
    // Further calls during a hold change nothing, so they cannot restart its clock.
    if (std::exchange(_gkControlled, true)) return;
    carrying_.stop();
    _initHandTime = Time::now();
    _ball->velocity = _ball->angularVelocity = {};
    _ball->isKinematic = true;
}

void ShootAI::followHand() {
    object().setPosition(handBone->position());
    if (Time::now() - _initHandTime < kHoldSeconds) return;
    _gkControlled = false;
    _ball->isKinematic = false;
    if (DemoShoot::share) DemoShoot::share->Reset(false);
}

void ShootAI::shoot(Direction shootDirection, float curveLevel, float difficulty) {
    swingLeg(true);
    EventShoot.raise();
    _isShoot = _isShootByAI = true;
    _ballPath = createPath(shootDirection, curveLevel, difficulty, object().position());
    if (_ballPath.empty()) return;
    // The last entry lies nearest the ball; steer() lowers the index towards 0, the goal's end.
    _index = _ballPath.size() - 1;
    carrying_.stop();
    carrying_ = startRoutine(carry());
}

std::vector<Vec3> ShootAI::createPath(Direction direction, float curveLevel, float difficulty, Vec3 ball) {
    const bool right = direction == Direction::Both ? coinToss() : direction == Direction::Right;
    const DataShootAI heights = heightsAt(glm::length(Vec2{ball.x, ball.z}));
    const float yMid = rng().range(heights._yMid_Min, heights._yMid_Max);
    // Where yMid fell in its range, from 0 to 1, picks the band for the finish. At 16.5 m a yMid
    // of 2.6 gives 2.1 to 2.4, and one of 4.3 gives 0.145 to 0.76.
    const float loft = inverseLerp(heights._yMid_Min, heights._yMid_Max, yMid);

    // The higher the difficulty, the less of the middle is left: 0.5 keeps the finish at least
    // 1.65 m from the centre.
    const float inner = lerp(0, 3.3F, difficulty);
    const float endX = right ? rng().range(inner, 3.45F) : rng().range(-3.45F, -inner);
    Vec3 end{endX,
             rng().range(lerp(heights._yEnd_Min_When_Mid_Min, heights._yEnd_Min_When_Mid_Max, loft),
                         lerp(heights._yEnd_Max_When_Mid_Min, heights._yEnd_Max_When_Mid_Max, loft)),
             0};
    // From -30 the middle point stands at -19, eleven metres ahead of the ball; from -16 it stands
    // halfway, at -8, as -5 would be too near the goal.
    Vec3 middle{(endX + ball.x) / 2 + drawBend(endX, std::abs(ball.z), curveLevel), yMid,
                std::min(ball.z / 2, ball.z + kWallDistance)};
    if (Wall::share && !Wall::share->IsWall()) {
        end.y = rng().range(0.145F, 2.8F);
        middle.y = rng().range(0.145F, 4.3F);
        middle.z = ball.z / 2;
    }

    const Vec3 controls[] = {end, middle, ball};
    _debugPath = samplePath(easeType, controls, kSlide);
    std::vector<Vec3> path{findPointInPathAtZ(easeType, controls, kSlide, kLastSteeringZ)};
    std::ranges::copy_if(_debugPath, std::back_inserter(path), [this](Vec3 p) { return p.z < -_ballControlLimit; });
    // For a ball behind the control limit the last sample is its own spot, which needs no
    // travelling to.
    path.pop_back();
    return path;
}

float ShootAI::drawBend(float endX, float depth, float curveLevel) {
    _maxLeft = -kWidestBend;
    _maxRight = kWidestBend;
    if (depth <= 32) {
        // From close in, a ball that bent far outside its post would not come back.
        const float outside = lerp(0, kWidestBend, _animationCurve.evaluate((depth - 16.5F) / 15.5F));
        // The nearer the finish is to this post, the tighter the bound: with outside at 1, an endX
        // of 1.7 gives 2.25 and one of 3.4 gives 1.
        _maxRight = lerp(kWidestBend, outside, endX / 3.4F);
        _maxLeft = lerp(-kWidestBend, -outside, endX / -3.4F);
    }
    // A level of 0.5 makes this 0.475, so with a bound of 3.5 the bend is at least 1.66 m to
    // either side.
    const float least = lerp(0, 0.95F, curveLevel);
    const float left = rng().range(_maxLeft, least * _maxLeft);
    const float right = rng().range(least * _maxRight, _maxRight);
    const float offset = coinToss() ? right : left;
    EventChangeCurveRange.raise(offset);
    return offset;
}

Routine ShootAI::carry() {
    _ball->isKinematic = true;
    // shoot() starts this only with a path that is not empty, or size() - 1 would wrap round. The
    // last stretch ends at point 1; point 0 is left for steer() to aim the released ball at.
    for (std::size_t from = _ballPath.size() - 1; from > 1; --from) {
        for (float time = 0; time < 1;) {
            time += Time::delta() * chuteSpeed;
            log::info("Time={}", time);
            _ball->movePosition(lerp(_ballPath[from], _ballPath[from - 1], time));
            co_await nextFrame();
        }
    }
    _ball->isKinematic = false;
}

// While the ball is carried this moves nothing, but the keeper and the judge read the velocity, and the ball flies on
// with it once it is let go.
void ShootAI::steer() {
    const float z = object().position().z;
    while (_index > 0 && z > _ballPath[_index].z) --_index;
    // The ball has passed the point nearest the goal, so steering ends and its flight is left
    // alone.
    if (_ballPath.empty() || z > _ballPath[_index].z) {
        _isShootByAI = false;
        return;
    }

    const Vec3 ahead = _ballParent->directionToLocal(_ballPath[_index] - object().position());
    if (ahead.z <= 0) return;
    const float speed = _ball->velocity.z;
    // This time serves as the blend weight below: 2 m short of the point at 20 m/s gives 0.1, a
    // tenth of the way to the new direction.
    const float secondsToPoint = speed > 0 ? (_ballPath[_index].z - z) / speed : 1;
    // The scaling makes the local forward part equal to _zVelocity: (1, 0.5, 5) at 20 becomes (4,
    // 2, 20).
    const Vec3 steered = lerp(flight(), ahead * (_zVelocity / ahead.z), secondsToPoint);
    setFlight({steered.x, steered.y, _zVelocity});
}

} // namespace tc
