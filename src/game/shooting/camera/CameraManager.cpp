/*
 * Frames the ball and the goal before a shot, follows the ball after it, and flies the camera in
 * for the intro. The ball's position decides the view: resetPosition() puts the main camera on the
 * line from the ball to the goal's centre. EventShoot starts a glide that runs once, until reset()
 * stops it and allows the next. While StopResetting is set, reset() does nothing, but
 * resetPosition() still works for callers that use it directly.
 */
#include "game/shooting/camera/CameraManager.h"

#include "engine/input/Input.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Tween.h"
#include "game/career/LevelManager.h"
#include "game/shooting/ball/Shoot.h"
#include "game/shooting/camera/SmoothLookAt.h"

namespace tc {

namespace {

constexpr int kPenaltyFov = 43;
/// The prize wheel is thirty metres off: a longer lens from lower down makes its prizes readable, and keeps the
/// ball in sight under it.
constexpr int kWheelFov = 28;
constexpr float kWheelPitchDown = 3.5F;
constexpr float kWheelCameraHeight = 1.9F;
constexpr float kNarrowestScreen = 9.0F / 16;
constexpr float kPitchDown = 6;
constexpr float kBackCameraDistance = 10;
constexpr float kGlideSeconds = 3;
constexpr float kIntroSeconds = 6;

/// A narrower screen sees more grass and sky, and never less of the goal.
float widened(float fieldOfView) {
    // A 1080 x 2400 screen frames 1920 of its height, so the stretch is 1.25. It applies to the
    // tangent of the half angle, as the visible height does, and turns 43 degrees into about 52.4.
    const float stretch = Screen::height() / CameraManager::framedHeight();
    if (stretch <= 1) return fieldOfView;
    return 2 * std::atan(std::tan(fieldOfView * kDegToRad / 2) * stretch) * kRadToDeg;
}

} // namespace

float CameraManager::framedHeight() { return std::min(Screen::height(), Screen::width() / kNarrowestScreen); }

void CameraManager::awake() {
    share = this;
    _cameraMainComponent = _cameraMain->get<Camera>();
}

void CameraManager::onEnable() {
    Shoot::EventShoot.subscribe(whileEnabled(), [this] { MoveCameraWhenShoot(); });
}

void CameraManager::reset() {
    if (StopResetting) return;
    // The glide and the look-at must both end before the camera is placed, or they would pull it
    // away again.
    _tweenCamera.stop();
    _cameraMain->require<SmoothLookAt>().target = nullptr;
    _isCameraMoving = false;
    updateCameraFOV();
    resetPosition();
    EventReset.raise();
}

void CameraManager::updateCameraFOV() const {
    const int portrait = LevelManager::LevelGameMode == LevelManager::GameMode::Penalti ? kPenaltyFov : _FOVportrait;
    // The wheel's lens wins over everything; the penalty lens counts only on a screen taller than
    // it is wide.
    const int degrees =
        LevelManager::Ruleta ? kWheelFov : (Screen::height() > Screen::width() ? portrait : _FOVlandscape);
    for (const auto& camera : _camerasMain) {
        if (!camera->orthographic) camera->fieldOfView = widened(static_cast<float>(degrees));
    }
}

void CameraManager::resetPosition() const {
    const Vec3 ball = Shoot::share->_ball->object().position();
    const float heading = std::atan2(-ball.x, -ball.z);
    const Vec3 toGoal{std::sin(heading), 0, std::cos(heading)};
    const float height = LevelManager::Ruleta ? kWheelCameraHeight : cameraMainY;
    // A positive distance moves the camera from the ball towards the goal, a negative one behind
    // the ball.
    _cameraMain->setPosition(Vec3{ball.x, height, ball.z} + toGoal * cameraMainDistanceToBall);
    _cameraMain->setEuler({LevelManager::Ruleta ? kWheelPitchDown : kPitchDown, heading * kRadToDeg, 0});
    if (!_cameraBack) return;
    // Stands 10 m beyond the goal's centre on the same line and looks back at the ball.
    _cameraBack->setPosition(toGoal * kBackCameraDistance + kUp * yBackCamera);
    _cameraBack->lookAt(ball);
}

void CameraManager::MoveCameraWhenShoot() {
    if (std::exchange(_isCameraMoving, true)) return;
    Object& ball = Shoot::share->_ball->object();
    _cameraMain->require<SmoothLookAt>().target = ball;
    // Scales the ball's spot towards the goal's centre: with testXZ at 0.5, (-4, -20) gives (-2,
    // -10). The end is fixed at the kick; only the look-at follows the ball.
    const Vec3 end{ball.position().x * testXZ, testY, ball.position().z * testXZ};
    _tweenCamera = startRoutine(moveTo(_cameraMain, end, kGlideSeconds));
}

void CameraManager::introMovement(std::function<void()> callback, const Object& target) {
    EventBeginIntroMovement.raise();
    const Vec3 from{0, 1.5F, -60};
    const Vec3 halfway = (from + target.position()) / 2.0F;
    const Vec3 points[] = {from, {halfway.x, 6, halfway.z}, target.position()};
    _cameraMain->setLocalRotation({});
    _cameraMain->setPosition(from);
    // The handle is not kept in _tweenCamera, so reset() does not stop this flight. The callback,
    // which may be empty, runs before the end event.
    startRoutine(then(moveAlong(_cameraMain, BezierPath{points}, target.rotation(), kIntroSeconds, Ease::InOutQuad),
                      [callback = std::move(callback)] {
                          if (callback) callback();
                          EventEndIntroMovement.raise();
                      }));
}

} // namespace tc
