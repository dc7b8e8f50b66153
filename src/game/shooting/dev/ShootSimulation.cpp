/*
 * Turns a finger's drawing into a kick. sampleTouches collects screen points, and
 * EmulationMouseEnd casts them onto a wall that it moves from the ball towards the goal, which
 * gives waypoints in the pitch. ShootNew lays a curve through them and makes the ball kinematic,
 * and fixedUpdate carries it until FinishTiro gives it back to physics. While isShot is true no
 * new drawing begins. The trail on screen is separate: drawTrail keeps its own points.
 */
#include "game/shooting/dev/ShootSimulation.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Polyline.h"
#include "game/career/LevelManager.h"
#include "game/shooting/ball/Shoot.h"

#include <bit>

namespace tc {

namespace {

constexpr float kRayLength = 100;
constexpr float kLowestWaypoint = 0.2F;
/// The path runs on this far past the target, so that the ball does not stop on it.
constexpr float kRunOn = 10;
constexpr float kStepAlong = 0.015F;
/// The share of the way to the path's point that the ball goes each physics step.
constexpr float kFollow = 0.05F;
/// A new drawing may begin only this long after the last one ended.
constexpr float kRestBetweenDrawings = 0.5F;
/// A trail fades after this long, at one unit of alpha a second.
constexpr float kTrailHold = 0.5F;

Vec3 raised(Vec3 point) { return {point.x, std::max(point.y, kLowestWaypoint), point.z}; }

} // namespace

int ShootSimulation::Layermask_to_layer(LayerMask mask) {
    // Layer 9 alone is the mask 512, whose bit width is 10, so the result is 9.
    return mask == 0 ? -1 : static_cast<int>(std::bit_width(mask)) - 1;
}

void ShootSimulation::awake() {
    lineRenderer = object().get<Polyline>();
    if (lineRenderer) initialColor = lineRenderer->color;
    pointsMinSeparation = static_cast<int>(Screen::height()) / 40;

    Object& wall = world().create("SimulationTarget");
    // Shifting the box by half its thickness puts one face on the object's origin, where the
    // samples are to land. As a trigger it does not stop the ball.
    wall.add<BoxCollider>(Vec3{50, 50, 1}, Vec3{0, 0, 0.5F}).isTrigger = true;
    wall.setLayer(Layermask_to_layer(layerMask(SimulationTargetLayer)));
    SimulationTargetTransform = wall;
}

void ShootSimulation::start() { ballRigidBody = Shoot::share->_ball; }

bool ShootSimulation::LocalShouldDrawLine() const {
    for (const Ref<Object>& each : NoDrawIfActive) {
        if (each && each->activeInHierarchy()) return false;
    }
    if (LevelManager::Paused) return false;
    return Shoot::share->LastMouseBeginPos.y <= Screen::height() / 2.5F;
}

Routine ShootSimulation::sampleTouches() {
    Shoot& shot = *Shoot::share;
    double drawingBegan = 0;
    double drawingEnded = 0;
    // The wait is the loop's step, so a continue passes through it too; at the end of the body it
    // would be skipped and the loop would not yield.
    for (;; co_await realSeconds(UpdateTouchDeltaTime)) {
        if (!shot._isShooting) continue;
        const bool otherSide =
            (shot.mundialLMOnline && (shot.mundialLMOnline->WaitingForPlayer() || LevelManager::gameDone)) ||
            (shot.mundialLM && shot.mundialLM->turno == OfflineMatch::turn::ia);
        if (shot.turnEnded || otherSide || !LocalShouldDrawLine()) {
            shot.touchBegin = false;
            continue;
        }
        drawLine = true;
        const double now = Time::now();
        // True also when no drawing is open, which keeps a new one from starting. A held finger is
        // cut off after TimeToDraw, so a long press can still kick.
        const bool ends = !Input::held() || shot._isShoot || isShot ||
                          (shot.touchBegin && now - drawingBegan > TimeToDraw) ||
                          now - drawingEnded <= kRestBetweenDrawings;
        if (ends) {
            if (shot.touchBegin) {
                EmulationMouseMove(shot.LastMousePos);
                shot.touchBegin = false;
                EmulationMouseEnd();
                drawingEnded = now;
            }
            // Read after EmulationMouseEnd, which sets isShot through ShootNew, so the pass that
            // kicks also closes the turn. A drawing too short to kick leaves the turn open for
            // another try.
            if (shot._isShoot || isShot) {
                shot.turnEnded = true;
                drawLine = false;
            }
            continue;
        }
        shot.CheckMousePositions();
        if (shot.touchBegin) {
            EmulationMouseMove(shot.LastMousePos);
        } else {
            drawingBegan = now;
            EmulationMouseBegin(shot.LastMouseBeginPos);
            shot.touchBegin = true;
        }
    }
}

void ShootSimulation::EmulationMouseBegin(Vec2 pos) {
    mousePositions = {Vec3{pos, 0}};
    emulationPending = true;
}

void ShootSimulation::EmulationMouseMove(Vec2 pos) {
    if (mousePositions.empty()) return EmulationMouseBegin(pos);
    const int nearestPixels = static_cast<int>(Screen::height()) / 100;
    const auto nearest = static_cast<float>(nearestPixels);
    if (glm::distance(Vec2{mousePositions.back()}, pos) > nearest) mousePositions.emplace_back(pos, 0);
}

std::optional<Vec3> ShootSimulation::project(Vec3 sample) const {
    const Camera* camera = Camera::main();
    const auto hit =
        physics().raycast(camera->screenPointToRay(Vec2{sample}), kRayLength, layerMask(SimulationTargetLayer));
    if (!hit) return std::nullopt;
    return hit->point;
}

void ShootSimulation::EmulationMouseEnd() {
    if (!emulationPending || mousePositions.size() < 2 || !Camera::main()) return;
    Object& wall = *SimulationTargetTransform;
    // Unturned at the origin, the wall stands on the plane z = 0, where the last sample marks the
    // target.
    wall.setPosition({});
    wall.setRotation({});
    const std::optional<Vec3> target = project(mousePositions.back());
    if (!target) return;
    targetPos = *target;

    const Vec3 ball = ballRigidBody->object().position();
    wayPointsIn3D = {ball};
    const Vec3 facing = Camera::main()->object().forward();
    const auto towards =
        physics().raycast({ball, normalized(targetPos - ball)}, kRayLength, layerMask(SimulationTargetLayer));
    const float depth = towards ? towards->distance : std::abs(ball.z);

    const int lowestPixels = static_cast<int>(Screen::height()) / 4;
    const auto lowest = static_cast<float>(lowestPixels);
    // Done after the target is taken, so the aim holds even if its sample goes. At 1080 pixels
    // high, samples below 270 are dropped; if none remain, no kick follows.
    std::erase_if(mousePositions, [lowest](Vec3 sample) { return sample.y < lowest; });
    const auto count = static_cast<float>(mousePositions.size());
    for (std::size_t i = 0; i < mousePositions.size(); ++i) {
        // Early samples are cast near the ball and late ones near the goal: a depth of 20 and four
        // samples put the wall at z -20, -15, -10 and -5.
        wall.setPosition({0, 0, -(depth - depth * static_cast<float>(i) / count)});
        wall.setRotation(lookRotation(facing, kUp));
        if (const std::optional<Vec3> point = project(mousePositions[i])) wayPointsIn3D.push_back(*point);
    }

    // Bend the waypoints so that the last lands on the target; the ball's own stays put.
    const Vec3 offset = targetPos - wayPointsIn3D.back();
    const auto waypoints = static_cast<float>(wayPointsIn3D.size());
    for (std::size_t k = 1; k < wayPointsIn3D.size(); ++k) {
        // With five waypoints the shares of the offset are 2/5, 3/5, 4/5 and 5/5. Raising comes
        // last, so a target below 0.2 is met at 0.2.
        wayPointsIn3D[k] = raised(wayPointsIn3D[k] + offset * (static_cast<float>(k) + 1) / waypoints);
    }
    if (wayPointsIn3D.size() < 2) return;
    emulationPending = false;
    ShootNew();
}

void ShootSimulation::ShootNew() {
    const Vec3 last = wayPointsIn3D.back();
    const Vec3 heading = normalized(last - wayPointsIn3D[wayPointsIn3D.size() - 2]);
    wayPointsIn3D.push_back(last + heading * kRunOn);
    curve.emplace(wayPointsIn3D);
    knots_ = static_cast<int>(wayPointsIn3D.size());

    RigidBody& ball = *ballRigidBody;
    // With physics left in charge, gravity would pull the ball off the path.
    ball.useGravity = false;
    ball.isKinematic = true;
    Shoot& shot = *Shoot::share;
    if (auto* kicker = shot.Player->get<Animator>()) kicker->setBool("Shoot", true);
    shot.object().require<AudioSource>().play();
    // Raised before the ball is first carried, so that listeners reading its position, such as
    // ShootRecord and GoalDetermine, get the spot of the kick.
    Shoot::EventShoot.raise();
    step = 0;
    isShot = true;
    // Used as a distance to look ahead along the curve, not as a rate: a _zVelocity of 24 gives 6.
    speed = shot._zVelocity * 0.25F;
}

void ShootSimulation::fixedUpdate() {
    if (!isShot) return;
    RigidBody& ball = *ballRigidBody;
    if (!ball.isKinematic) {
        isShot = false;
        return;
    }
    const Vec3 here = ball.position();
    const auto pointAt = [this](float along) {
        // The whole part picks the segment: 2.3 is segment 2 at 0.3. The height is raised again
        // because a curve can dip between its waypoints.
        const int segment = static_cast<int>(along);
        return raised(curve->pointOn(segment, along - static_cast<float>(segment)));
    };
    Vec3 point;
    // Moves the aim on at least once, then until it is speed away, half of that in x and y, or at
    // the path's end. The tighter limit keeps the ball from cutting across bends.
    do {
        step += kStepAlong;
        point = pointAt(step);
    } while (glm::distance(point, here) < speed && step < static_cast<float>(knots_) &&
             glm::distance(Vec2{point.x, point.y}, Vec2{here.x, here.y}) < speed / 2);
    prevPosition = here;
    // An aim 6 away moves the ball 0.3 in this step; with steps of 0.02 s that is 15 a second.
    const Vec3 next = lerp(here, point, kFollow);
    ball.movePosition(next);
    // A carried ball keeps the pace it is carried at, for whoever judges it, and for the flight after its release.
    ball.velocity = (next - here) / Time::fixedStep();

    const Shoot& shot = *Shoot::share;
    if (shot.object().position().z > -1 || !shot._isShooting) FinishTiro();
}

void ShootSimulation::FinishTiro() {
    isShot = false;
    RigidBody& ball = *ballRigidBody;
    ball.isKinematic = false;
    ball.useGravity = true;
}

Vec2 ShootSimulation::trailPoint(Vec2 screen) const {
    return Vec2{object().pointToLocal(Vec3{Canvas::screenToWorld(screen), 0})};
}

void ShootSimulation::update() { drawTrail(); }

void ShootSimulation::drawTrail() {
    if (!lineRenderer) return;
    Polyline& line = *lineRenderer;
    if (!LocalShouldDrawLine()) {
        line.color = initialColor.withAlpha(initialColor.a - 1);
        clearLine = true;
        return;
    }
    if (Input::held() && drawLine) {
        if (std::exchange(clearLine, false)) {
            linePointsList.clear();
            line.color = initialColor;
        }
        const Vec2 finger = Input::position();
        const Vec2 point = trailPoint(finger);
        const float separation =
            glm::distance(trailPoint(finger + Vec2{static_cast<float>(pointsMinSeparation), 0}), point);
        // The last point follows the finger, so the gap is taken from the one before it; once that
        // is wide enough, a new point takes over.
        const bool spaced = linePointsList.size() < 3 || Input::released() ||
                            glm::distance(linePointsList[linePointsList.size() - 2], point) > separation;
        if (spaced || linePointsList.empty()) {
            linePointsList.push_back(point);
        } else {
            linePointsList.back() = point;
        }
        line.points = linePointsList;
    } else if (!clearLine && !linePointsList.empty()) {
        // Only the working list is emptied; the line keeps its own points, which stay on screen
        // for the fade below.
        clearLine = true;
        timeWhenClearLine = Time::real();
        linePointsList.clear();
    }
    if (clearLine && !line.points.empty() && Time::real() - timeWhenClearLine > kTrailHold) {
        // From an alpha of 1 the trail is gone about 1.5 s after the finger lifts. Real time keeps
        // this the same in slow motion.
        line.color.a -= Time::realDelta();
        if (line.color.a <= 0) {
            line.points.clear();
            line.color = initialColor;
            clearLine = false;
        }
    }
}

} // namespace tc
