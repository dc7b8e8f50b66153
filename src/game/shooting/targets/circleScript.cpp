/*
 * Counts the hoops that the ball passes, shows the matching sign, and moves a hoop when a reset is
 * asked for. The count is static and so shared by all hoops: a ball entering one raises it, while
 * a finished move or DeactiveCircles sets it back to zero. The activator treats its hoops as one
 * set and hides them at the start of any mode but Circles.
 */
#include "game/shooting/targets/circleScript.h"

#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Image.h"
#include "game/career/LevelManager.h"
#include "game/core/DataSaver.h"
#include "game/shooting/Field.h"
#include "game/shooting/ball/Shoot.h"
#include "game/shooting/camera/CameraManager.h"

namespace tc {

namespace {

constexpr int kHoopsMission = 9;

} // namespace

void circleScript::onTriggerEnter(Collider& other) {
    if (other.object().tag != tags::kBall) return;
    object().require<Animation>().play("CircleAnim2");
    object().require<AudioSource>().play();
    const auto passedBefore = static_cast<std::size_t>(multiplicator++);
    // The count before this pass picks the picture, so the first hoop shows entry 0. Past the last
    // picture the sign stays as it is, though the count goes on rising.
    if (passedBefore < Spritess.size()) Multiplicator->sprite = Spritess[passedBefore];
    if (DataSaver::instance && DataSaver::instance->currMission == kHoopsMission) {
        ++DataSaver::instance->currMissionCounter;
    }
}

void circleScript::update() {
    if (LevelManager::shouldreset) PublicResetPos();
}

Routine circleScript::moveToNewPlace() {
    // Its places are taken from the camera's, so without one it stays where it is.
    if (!CameraManager::share || !CameraManager::share->_cameraMain) co_return;
    // By then the camera and the kicker stand at the new spot.
    co_await endOfFrame();
    co_await endOfFrame();
    const Shoot& shot = *Shoot::share;
    // The offset is turned from the camera's frame into the world's before it is added, so it
    // follows the direction of view.
    object().setPosition(shot.CamOriginalPos + CameraManager::share->_cameraMain->rotation() * rng().pick(Positions));
    object().lookAt(shot.Player->position());
    object().require<Animation>().play("CircleAnim3");
    multiplicator = 0;
}

void CircleModeActivator::start() {
    if (LevelManager::LevelGameMode != LevelManager::GameMode::Circles) DeactiveCircles();
}

void CircleModeActivator::ActiveCircles() const {
    for (const auto& hoop : circles) hoop->setActive(true);
}

void CircleModeActivator::DeactiveCircles() const {
    for (const auto& hoop : circles) hoop->setActive(false);
    circleScript::multiplicator = 0;
}

void CircleModeActivator::ResetPos() const {
    for (const auto& hoop : circles) hoop->require<circleScript>().PublicResetPos();
}

} // namespace tc
