#include "game/shooting/ball/shootBall.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Bezier.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/LineRenderer.h"
#include "game/shooting/Field.h"
#include "game/shooting/ball/ShootAI.h"
#include "game/worldcup/GameManager.h"

namespace tc {

namespace {

/// How far the curve's middle control point stands above the straight line, in metres.
constexpr float kLeastLoft = 1;
constexpr float kMostLoft = 4;
/// What is left of the ball's speed along each axis when it comes back off the keeper.
const Vec3 kParry{0.65F, 1, -0.65F};
constexpr float kReleasePush = 0.25F;
constexpr float kTrailLingers = 3;

} // namespace

void shootBall::awake() {
    rb = object().require<RigidBody>();
    if (Shoot::share && Shoot::share->mundialLM) dificultadIA = gameManager().team(gameManager().rival).dificultadIA;
}

void shootBall::arm() {
    calculateCurve = true;
    restart = isShot = kickAnnounced_ = false;
    pointInCurve = 0;
    moveTimer = 0;
}

Vec3 shootBall::GetCurvePoint(float t) const { return bezierPoint(curvePoints, clamp01(t)); }

void shootBall::fixedUpdate() {
    if (restart) return;
    if (std::exchange(calculateCurve, false)) aim();
    if (isShot) {
        fly();
    } else if (pelotaQuieta) {
        log::info("recoloco jugador");
    }
    if (!restart && rb->position().z > endPoint->position().z) {
        log::info("me voy fuera");
        letGo();
    }
}

void shootBall::aim() {
    // In the final the computer makes no mistakes.
    const float shakiness = gameManager().dataMundial.final ? 0 : 1 / static_cast<float>(dificultadIA);
    Vec3 point = rng().pick(targets)->position();
    point.x += rng().range(-margeErrorX, margeErrorX) * shakiness;
    point.y += rng().range(-margenErrorY, margenErrorY) * shakiness;
    point.y = std::max(point.y, field::kBallRadius);
    SetCurvePoints(point);

    after(
        waitToKickTime, [this] { isShot = true; }, TimeBase::Real);
    rb->isKinematic = true;
    rb->useGravity = false;
}

void shootBall::SetCurvePoints(Vec3 puntoFinalTiro) {
    const float side = rng().value() < 0.5F ? 1 : -1;
    const float bend = rng().range(minCurve, static_cast<float>(dificultadIA));
    const float loft = rng().range(kLeastLoft, kMostLoft);
    const Vec3 ball = rb->position();
    curvePoints = {ball, (ball + puntoFinalTiro) / 2.0F + Vec3{side * bend, loft, 0}, puntoFinalTiro};
}

void shootBall::CosasDeOtrosScripts() {
    Shoot::share->Player->require<Animator>().setBool("Shoot", true);
    object().require<AudioSource>().play();
    Shoot::EventShoot.raise();
}

void shootBall::fly() {
    // This moves nothing yet, but the keeper and the judge read it, and the ball flies on with it once it is let go.
    rb->velocity = bezierDerivative(curvePoints, progress(pointInCurve)) / timeToTarget;
    if (!std::exchange(kickAnnounced_, true)) CosasDeOtrosScripts();
    if (pointInCurve >= curveSegments) return FinishTiro();

    const Vec3 next = GetCurvePoint(progress(pointInCurve + 1));
    moveTimer += Time::delta();
    if (moveTimer >= timeToTarget / static_cast<float>(curveSegments)) {
        moveTimer = 0;
        moveTo(++pointInCurve);
    }
    if (glm::distance(rb->position(), next) < distanceToPoint) moveTo(++pointInCurve + 1);
}

void shootBall::moveTo(int slices) {
    prevPosition = rb->position();
    rb->movePosition(GetCurvePoint(progress(slices)));
}

void shootBall::FinishTiro() {
    letGo();
    rb->addForce((rb->position() - prevPosition) * static_cast<float>(curveSegments) * kReleasePush);
}

void shootBall::letGo() {
    restart = true;
    isShot = false;
    rb->useGravity = true;
    rb->isKinematic = ShootAI::shareAI && ShootAI::shareAI->heldByKeeper();
}

void shootBall::onCollisionEnter(const Collision& collision) {
    const std::string& tag = collision.other.object().tag;
    if (!isShot || tag == tags::kGround) return;
    // Off a post, as off anything else but the keeper, the physics makes it bounce.
    letGo();
    if (tag != tags::kGoalKeeper) return;
    log::info("la paro");
    rb->velocity *= kParry;
    clearTrailSoon();
}

void shootBall::onTriggerEnter(Collider& other) {
    if (!isShot || other.object().tag != tags::kGoalZone) return;
    FinishTiro();
    clearTrailSoon();
}

void shootBall::clearTrailSoon() {
    after(
        kTrailLingers, [this] { trail->clear(); }, TimeBase::Real);
}

} // namespace tc
