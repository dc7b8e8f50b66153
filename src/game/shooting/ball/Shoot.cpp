// The swipe and the ball's flight.
#include "game/shooting/ball/Shoot.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/career/LevelManager.h"
#include "game/core/DataSaver.h"
#include "game/shooting/Field.h"
#include "game/shooting/ball/BallScript.h"
#include "game/shooting/camera/CameraManager.h"
#include "game/shooting/judge/GoalDetermine.h"
#include "game/shooting/keeper/GoalKeeper.h"
#include "game/shooting/wall/BarreraScript.h"

namespace tc {

namespace {

constexpr float kMaxFrameStep = 0.2F;
// Short enough that at 30 metres per second the ball advances 0.24 m a step, less than its own
// diameter of 0.32 m.
constexpr float kFixedStep = 0.008F;
constexpr float kAimRange = 100;
constexpr float kShadowHeight = 0.015F;
constexpr float kOnlineSampleSeconds = 0.15F;

/// What the ball's speed is divided by when something with this tag blocks it; 0 for what does not end the shot.
float brakeOf(std::string_view tag) {
    if (tag == tags::kNet) return 10;
    if (tag == tags::kWall || tag == tags::kBanner) return 5;
    // A brake of 1 keeps the whole speed but still ends the shot, since onCollisionEnter only asks
    // for more than 0.
    return tag == tags::kPlayer || tag == tags::kObstacle ? 1 : 0;
}

} // namespace

void Shoot::awake() {
    share = this;
    _ballParent = _ball->object().parent();
    _multiSelection = object().get<MyMultiSelection>();
}

void Shoot::onDestroy() {
    // However the pitch is left, a fireball armed for a kick that never came is not lost with it.
    LevelManager::SettleFireball();
}

void Shoot::onEnable() {
    // Whoever kicks, the camera is then the glide's to move.
    EventShoot.subscribe(whileEnabled(), [this] { dolly_.stop(); });
    // Clearing both flags ends the forward hold and the bending together once the shot is judged.
    GoalDetermine::EventFinishShoot.subscribe(whileEnabled(),
                                              [this](bool, Area) { _isShooting = _canControlBall = false; });
}

void Shoot::start() {
    _mainCam = CameraManager::share->_cameraMainComponent;
    Time::setMaxFrameStep(kMaxFrameStep);
    Time::setFixedStep(kFixedStep);
    calculateFactors();
    reset();
    CameraManager::share->reset();
    if (GoalKeeper::share && LevelManager::LevelGameMode != LevelManager::GameMode::BoxTakeDown)
        GoalKeeper::share->reset();
    SetPlayerPos();
    _ballControlLimit = 0;
    EventChangeBallLimit.raise(_ballControlLimit);

    // These modes read the finger in a routine of their own, and update leaves it to them. A drawn
    // shot goes first if the scene has both.
    if (simulation) {
        startRoutine(simulation->sampleTouches());
    } else if (mundialLMOnline) {
        startRoutine(sampleOnline());
    }
}

// Scales swipes to the screen, so the same gesture kicks alike on each: at a framed height of 960
// pixels, a pixel upwards is worth 16.32 / 960 = 0.017 metres per second and a kick takes 100
// pixels; at 1920 it takes 200.
void Shoot::calculateFactors() {
    screen_ = Screen::size();
    const float height = CameraManager::framedHeight();
    factorUp = factorUpConstant / height;
    factorDown = factorDownConstant / height;
    factorLeftRight = factorLeftRightConstant / Screen::width();
    minDistance = height * 100 / 960;
}

bool Shoot::computersTurn() const {
    return LevelManager::EsMundial() && mundialLM && mundialLM->turno == OfflineMatch::turn::ia;
}

// Drives the kicker's wind-up here; the kick itself is gated separately in readFinger and
// mouseMove, so a new condition may be needed in both places.
bool Shoot::awaitsKick() const {
    if (!_mainCam || !_isShooting || _isShoot || LevelManager::gameDone || LevelManager::Paused) return false;
    if (mundialLMOnline) return mundialLMOnline->IsMyTurn() && !mundialLMOnline->WaitingForPlayer();
    if (simulation) return !simulation->isShot;
    return _enableTouch && !_isInTutorial && !computersTurn() && !(mundialLM && mundialLM->IsEnded());
}

void Shoot::update() {
    // Scrolling a shop or dragging off a button is no kick.
    if (Input::pressed()) touchIsOnInterface_ = Canvas::objectAt(Canvas::screenToWorld(Input::position())) != nullptr;

    if (auto* kicker = Player->get<Animator>())
        kicker->setBool("WindUp", Input::held() && !touchIsOnInterface_ && awaitsKick());

    if (mundialLMOnline || simulation) return CheckMousePositions();
    if (computersTurn() || !_isShooting) return;
    readFinger();
    // After the finger is read, so that a kick made in this frame is held too.
    if (_isShoot) holdForwardSpeed();
}

void Shoot::readFinger() {
    const bool touching = Input::held() && _enableTouch && !_isInTutorial;
    // A finger already down when touch is enabled starts a new swipe here, instead of going on
    // from an old starting point.
    const bool goesOn = std::exchange(swiping_, touching) && !Input::pressed();
    if (!touching) return;
    goesOn ? mouseMove(Input::position()) : mouseBegin(Input::position());
}

// Online, update calls this every frame, so a press that falls between two samples keeps its
// starting point.
void Shoot::CheckMousePositions() {
    if (Input::pressed()) LastMouseBeginPos = Input::position();
    if (Input::held()) LastMousePos = Input::position();
}

void Shoot::mouseBegin(Vec2 pos) { beginPos = _curPos = pos; }

void Shoot::mouseMove(Vec2 pos) {
    if (pos == _curPos || LevelManager::gameDone || LevelManager::Paused || touchIsOnInterface_) return;
    const Vec2 move = pos - std::exchange(_curPos, pos);
    // Before the kick the whole swipe counts, so a slow drag adds up and is tried again at each
    // move; afterwards only the latest step bends the ball.
    if (!_isShoot) {
        tryKick(pos - beginPos);
    } else if (_canControlBall) {
        bend(move);
    }
}

void Shoot::tryKick(Vec2 swipe) {
    if (swipe.y <= 0 || glm::length(swipe) < minDistance) return;
    const auto hit =
        physics().raycast(_mainCam->screenPointToRay(_curPos), kAimRange, ~layerMask(field::kUnaimedLayer));
    // A ray that meets nothing, or the ball itself, gives no direction to kick in.
    if (!hit || &hit->collider->object() == &_ball->object()) return;

    // Seen from above, the ball sets off through the point under the finger.
    const Vec3 aim = _ballParent->directionToLocal(hit->point - _ball->object().position());
    // Points level with the ball or behind it are refused, which also keeps the division below
    // from zero.
    if (aim.z <= 0) return;
    // Sideways speed is scaled so the ball passes the aimed point: 2 m across and 20 m ahead at 24
    // metres per second gives 2.4. The height of the aimed point plays no part; lift comes from
    // the swipe's length upwards.
    kick({_zVelocity * aim.x / aim.z, swipe.y * factorUp, _zVelocity});
}

void Shoot::kick(Vec3 velocity) {
    swingLeg(true);
    BarreraScript::ShootDone = true;
    _isShoot = true;
    if (DataSaver::instance) ++DataSaver::instance->totalShoots;
    object().require<AudioSource>().play();
    LevelManager::shooting = true;
    if (const Object* flames = object().find("Flames")) flames->require<Animator>().setBool("FlamesIn", false);
    if (SuperShot && LevelManager::LevelGameMode != LevelManager::GameMode::Challenge) SuperShot->setActive(false);

    setFlight(velocity);
    _ball->angularVelocity = {0, velocity.x, 0};
    // Raised last, so that subscribers find the flags set and the ball already moving.
    EventShoot.raise();
}

void Shoot::bend(Vec2 move) {
    // This is the world's z, not the parent's: a limit of 5 ends the bending at z = -5, and 0 lets
    // it last to the goal line.
    if (_ball->object().position().z >= -_ballControlLimit) {
        _canControlBall = false;
        return;
    }
    const float sideways = move.x * factorLeftRight;
    const float upwards = move.y * (move.y > 0 ? factorUp : factorDown);
    // The push adds nothing along z. A drag over a tenth of the screen's width gives 1.504 of
    // spin, but only 0.8 of that, about 1.2 metres per second, sideways.
    setFlight(flight() + Vec3{sideways * factorLeftRightMultiply, upwards, 0});
    _ball->angularVelocity.y += sideways;
}

Vec3 Shoot::flight() const { return _ballParent->directionToLocal(_ball->velocity); }

void Shoot::setFlight(Vec3 velocity) const { _ball->velocity = _ballParent->directionToWorld(velocity); }

// Only z is rewritten, so gravity and bending still shape the path while the pace to the goal
// stays even.
void Shoot::holdForwardSpeed() const {
    const Vec3 velocity = flight();
    setFlight({velocity.x, velocity.y, _zVelocity});
}

void Shoot::swingLeg(bool swings) const {
    if (auto* kicker = Player->get<Animator>()) kicker->setBool("Shoot", swings);
}

void Shoot::fixedUpdate() {
    const Vec3 ball = _ball->object().position();
    _ballShadow->setPosition({ball.x, kShadowHeight, ball.z});
}

void Shoot::onCollisionEnter(const Collision& collision) {
    if (const float brake = brakeOf(collision.other.object().tag); brake > 0) {
        // Without this, the forward hold would soon overwrite the braked speed. A ball that meets
        // the net at 24 metres per second leaves it at 2.4.
        _isShooting = false;
        _ball->isKinematic = false;
        _ball->useGravity = true;
        _ball->velocity /= brake;
    }
    // Raised for every contact, including those that do not end the shot.
    EventOnCollisionEnter.raise(collision);
}

void Shoot::disableTouch() { startRoutine(stopTouchAtEndOfFrame()); }

Routine Shoot::stopTouchAtEndOfFrame() {
    // The finger still counts for the rest of the frame in which touch is switched off.
    co_await endOfFrame();
    _enableTouch = false;
}

// Online, the ball obeys only the points that the rival is sent.
Routine Shoot::sampleOnline() {
    while (mundialLMOnline) {
        if (_isShooting) {
            if (mundialLMOnline->IsMyTurn() && !turnEnded && !mundialLMOnline->WaitingForPlayer()) sampleOnlineTouch();
            // Outside the turn check, so the rival's kick is held to its forward speed as well.
            if (_isShoot) holdForwardSpeed();
        } else if (mundialLMOnline->EmulationPending) {
            // The ball was stopped or judged with the finger still down, so the end of the touch
            // is sent from here.
            mundialLMOnline->SendMouseEnd();
        }
        co_await seconds(kOnlineSampleSeconds);
    }
}

void Shoot::sampleOnlineTouch() {
    OnlineMatch& match = *mundialLMOnline;
    CheckMousePositions();
    if (touchBegin) {
        // The same sampled point moves this ball and goes to the rival, so both sides work from
        // equal input.
        mouseMove(LastMousePos);
        match.SendMouseMove(LastMousePos);
    } else if (Input::held()) {
        mouseBegin(LastMouseBeginPos);
        match.SendMouseBegin(LastMouseBeginPos);
    }
    touchBegin = Input::held();
    // A finger lifted before any kick leaves the turn open, and the next press begins a new swipe.
    // Once the ball is kicked, lifting it ends the turn.
    if (touchBegin || !_isShoot) return;
    turnEnded = true;
    if (match.EmulationPending) match.SendMouseEnd();
}

} // namespace tc
