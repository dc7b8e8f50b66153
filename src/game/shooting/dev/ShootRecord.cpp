/*
 * Fills two lists side by side during a kick, one of the ball's position and rotation and one of
 * its velocity and spin, from lateUpdate, and plays the first back from update. A kick empties
 * both and starts the capture; a new turn stops capture and replay but keeps the lists.
 * RecordDebug puts the recorded spot into the shot, resets the turn and, a second later, starts
 * the playback.
 */
#include "game/shooting/dev/ShootRecord.h"

#include "engine/physics/RigidBody.h"
#include "game/shooting/ball/Shoot.h"
#include "game/shooting/camera/CameraManager.h"
#include "game/shooting/dev/GoalKeeperRecord.h"
#include "game/shooting/turns/DemoShoot.h"

namespace tc {

void ShootRecord::onEnable() {
    Shoot::EventDidPrepareNewTurn.subscribe(whileEnabled(), [this] { onNewTurn(); });
    Shoot::EventShoot.subscribe(whileEnabled(), [this] { onShoot(); });
}

void ShootRecord::onNewTurn() {
    _index = 0;
    shouldCapture = shouldReplay = false;
    // A control limit of 10 gives -5: the capture then ends with the first frame whose z is -5 or
    // more.
    ballNearLimit = Shoot::share->_ballControlLimit * -0.5F;
}

void ShootRecord::onShoot() {
    posBallReplay = Shoot::share->_ball->object().position();
    ballRecordPosRot.clear();
    ballRecordSpeed.clear();
    shouldCapture = true;
}

void ShootRecord::update() {
    if (!shouldReplay || ballRecordPosRot.empty()) return;
    RigidBody& ball = *Shoot::share->_ball;
    if (_index < ballRecordPosRot.size()) {
        const BallDataRecord& frame = ballRecordPosRot[_index++];
        // In this list speed holds a position and angularSpeed holds Euler angles, as lateUpdate
        // stored them.
        ball.object().setPosition(frame.speed);
        ball.object().setEuler(frame.angularSpeed);
        return;
    }
    // Past the last frame the ball flies on as it did then.
    ball.velocity = ballRecordSpeed.back().speed;
    ball.angularVelocity = ballRecordSpeed.back().angularSpeed;
    _index = 0;
    shouldReplay = false;
}

void ShootRecord::lateUpdate() {
    if (!shouldCapture) return;
    const RigidBody& ball = *Shoot::share->_ball;
    // Both lists grow together, before the limit is checked, so update finds a last velocity
    // whenever it has frames to play.
    ballRecordPosRot.push_back({ball.object().position(), ball.object().euler()});
    ballRecordSpeed.push_back({ball.velocity, ball.angularVelocity});
    if (!fullRecord && ball.object().position().z >= ballNearLimit) shouldCapture = false;
}

void RecordDebug::Replay() {
    if (!ShootRecord::share) return;
    Shoot& shot = *Shoot::share;
    const Vec3 spot = ShootRecord::share->posBallReplay;
    shot.BallPositionX = spot.x;
    shot.BallPositionZ = spot.z;
    DemoShoot::share->Reset(false);
    startRoutine(replay());
}

Routine RecordDebug::replay() {
    co_await seconds(1);
    CameraManager::share->MoveCameraWhenShoot();
    // Set after the reset and the wait, because onNewTurn clears this flag.
    ShootRecord::share->shouldReplay = true;
    if (GoalKeeperRecord::share) GoalKeeperRecord::share->Replay();
}

void RecordDebug::StopReplay() {
    if (ShootRecord::share) ShootRecord::share->shouldReplay = false;
    if (GoalKeeperRecord::share) GoalKeeperRecord::share->StopReplay();
}

} // namespace tc
