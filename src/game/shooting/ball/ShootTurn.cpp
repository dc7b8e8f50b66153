// Preparing a turn: the spot, the kicker, the camera's dolly and the fireball.
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "game/career/LevelManager.h"
#include "game/core/DataSaver.h"
#include "game/shooting/Field.h"
#include "game/shooting/ball/Shoot.h"
#include "game/shooting/camera/CameraManager.h"
#include "game/shooting/wall/BarreraScript.h"

namespace tc {

namespace {

using Mode = LevelManager::GameMode;

constexpr float kPenaltyZ = -11;
/// The modes that stand something big on the pitch kick from this many times as far.
constexpr float kWheelStretch = 1.3F;
constexpr float kBoxesStretch = 1.6F;
constexpr float kTrailSeconds = 0.5F;
constexpr float kTrailPause = 0.2F;
constexpr float kDollyLength = 3;
constexpr float kFireballFactor = 3;

} // namespace

// Both coordinates are negated because the pitch lies at negative z. The call below is virtual, so
// a ShootAI runs its own reset(x, z), which then comes back to the one in Shoot.
void Shoot::reset() {
    const float x = -rng().range(_distanceMinX, _distanceMaxX);
    const float z = -rng().range(_distanceMinZ, _distanceMaxZ);
    reset(x, z);
}

void Shoot::reset(float x, float z) {
    if (mundialLMOnline) {
        const Vec2 shared = mundialLMOnline->sharedSpot();
        x = shared.x;
        z = shared.y;
    }
    // Booked before the check for an ended match, so the reset that finds the match over still
    // counts its shot.
    bookTurn();
    swingLeg(false);
    // With no wall up, nobody has cleared it, and the next wall would jump as it appeared.
    BarreraScript::ShootDone = false;
    // Or the trail would streak from the old spot to the new one.
    _effect->time = 0;
    after(kTrailPause, [this] { _effect->time = kTrailSeconds; });

    // The fields and events carry the spot that was asked for, not the one spotFor() makes of it:
    // with the prize wheel a z of -20 is announced as -20, while the ball lies at -26.
    EventChangeBallX.raise(BallPositionX = x);
    EventChangeBallZ.raise(BallPositionZ = z);
    _isShoot = swiping_ = false;
    _canControlBall = _isShooting = true;
    if (mundialLM) {
        mundialLM->EndTurn();
        if (mundialLM->IsEnded()) {
            // A match that is resumed into its result still has its pitch behind the window.
            if (!std::exchange(placed_, true)) {
                placeBall(x, z);
                CameraManager::share->resetPosition();
                SetPlayerPos();
            }
            // From here on CameraManager::reset() does nothing and finishPlacement() leaves the
            // camera where it is. The return below also skips the speed, the new-turn event and
            // the kicker's placement.
            CameraManager::share->StopResetting = true;
            _isShooting = false;
            return;
        }
    }

    placeBall(x, z);
    placed_ = true;
    LevelManager::shouldreset = true;
    // Centres the target sideways and keeps its height and depth.
    _ballTarget->setPosition(_ballTarget->position() * Vec3{0, 1, 1});
    // Has to follow placeBall(), since it reads the ball's new position in the frame of the newly
    // turned parent. A depth midway between the two limits gives a speed midway between _speedMin
    // and _speedMax.
    const float distance = std::abs(_ballParent->pointToLocal(_ball->object().position()).z);
    _zVelocity = lerp(_speedMin, _speedMax, inverseLerp(_distanceMinZ, _distanceMaxZ, distance));
    EventChangeSpeedZ.raise(_zVelocity);

    PlayerPosReset(true);
    EventDidPrepareNewTurn.raise();
    _ballParent->require<AudioSource>().play();
}

void Shoot::bookTurn() const {
    if (LevelManager::Ruleta && ruleta) ruleta->EndTurn();
    // A fireball lasts from its arming until the next turn is booked.
    if (LevelManager::SuperShoot) ConsumeSuperShot();
    if (LevelManager::Tournament) TournamentFightScript->P2Shoot();

    const Mode mode = LevelManager::LevelGameMode;
    const bool noFireballs =
        LevelManager::Tournament || mode == Mode::BoxTakeDown || mode == Mode::Challenge || inTutorial();
    // This only ever shows SuperShot; in the excluded modes it stays as it was.
    if (SuperShot && !noFireballs) SuperShot->setActive(true);
    if (!LevelManager::Timer) LevelManager::currShoots -= 1;
}

void Shoot::placeBall(float x, float z) const {
    _ball->velocity = _ball->angularVelocity = {};
    _ball->object().setLocalRotation({});
    // Turns the parent to face the goal's centre from the given spot: from (-5, -20) that is about
    // 14 degrees, and from x = 0 it is none.
    _ballParent->setEuler({0, std::atan2(-x, -z) * kRadToDeg, 0});
    _ball->object().setPosition(spotFor(x, z));
}

// The first match wins, so the tutorial's own spot overrides every mode, and a penalty ignores x
// and z. The two stretches change the depth alone.
Vec3 Shoot::spotFor(float x, float z) const {
    if (inTutorial()) return MyTutObject->GetPosition();
    if (LevelManager::LevelGameMode == Mode::Penalti) return {0, field::kBallRadius, kPenaltyZ};
    if (LevelManager::Ruleta) return {x, field::kBallRadius, z * kWheelStretch};
    return {x, field::kBallRadius, LevelManager::LevelGameMode == Mode::BoxTakeDown ? z * kBoxesStretch : z};
}

// Only notes the request, which lateUpdate() carries out. The flag is or-ed in, so a resize that
// asks with false in the same frame cannot cancel an end of turn still to be reported.
void Shoot::PlayerPosReset(bool endTurn) {
    dolly_.stop();
    placementDue_ = true;
    endTurnDue_ |= endTurn;
}

void Shoot::lateUpdate() {
    if (screen_ != Screen::size()) {
        calculateFactors();
        CameraManager::share->reset();
        // The kicker's stance is measured from the camera, so a camera that was framed anew needs
        // him placed again, but no turn has ended.
        if (!_isShoot) PlayerPosReset(false);
    }
    if (placementDue_) finishPlacement();
}

void Shoot::finishPlacement() {
    placementDue_ = false;
    // The camera may still be pulled back from an earlier dolly.
    if (!CameraManager::share->StopResetting) CameraManager::share->resetPosition();
    // The order matters: the stance is read off the camera at rest, and only afterwards does
    // dollyIn() pull the camera back.
    SetPlayerPos();
    if (std::exchange(endTurnDue_, false)) {
        if (mundialLMOnline) mundialLMOnline->EndTurn();
        if (simulation) simulation->EndTurn();
    }
    touchBegin = turnEnded = false;
    dolly_ = startRoutine(dollyIn());
}

void Shoot::SetPlayerPos() {
    const Object& camera = *CameraManager::share->_cameraMain;
    // The camera must carry an object of this name; it supplies the kicker's final position and
    // his yaw.
    const Ref<Object> marker = camera.find("PlayerFinalPos");
    const Vec3 stance = camera.pointToWorld(relativePosPlayer);
    StartWorldPos = {stance.x, PlayerY, stance.z};
    PlayerFinalPos = marker->position();
    Player->setPosition(StartWorldPos);
    Player->setEuler({0, marker->euler().y, 0});
}

Routine Shoot::dollyIn() {
    Object& camera = _mainCam->object();
    CamOriginalPos = camera.position();
    // The glide starts 3 m behind this point, so a CamAnimSpeed of 6 takes half a second. A shot
    // in the simulation breaks it off wherever the camera then is.
    const Vec3 rest = CamOriginalPos - camera.forward() * ExtraDistanceZoom;
    camera.setPosition(rest - camera.forward() * kDollyLength);
    while (glm::distance(camera.position(), rest) > 0.001F && !(simulation && simulation->isShot)) {
        camera.setPosition(moveTowards(camera.position(), rest, CamAnimSpeed * Time::delta()));
        co_await nextFrame();
    }
}

void Shoot::EnableSuperShoot() const {
    const bool arming = !LevelManager::SuperShoot;
    if (DataSaver::instance) {
        DataSaver& player = *DataSaver::instance;
        if (player.superShots <= 0) return Offer->setActive(true);
        // Arming moves one from the stock to the used: 2 and 0 become 1 and 1, with a factor of 3.
        // Disarming then restores 2 and 0, and a factor of 1.
        player.superShots += arming ? -1 : 1;
        player.superShotsDone += arming ? 1 : -1;
    }
    LevelManager::setMultiplicador(arming ? kFireballFactor : 1);
    LevelManager::SuperShoot = arming;
}

// Nothing returns to superShots here, unlike when the player disarms: this fireball is spent.
void Shoot::ConsumeSuperShot() {
    LevelManager::setMultiplicador(1);
    LevelManager::SuperShoot = false;
}

} // namespace tc
