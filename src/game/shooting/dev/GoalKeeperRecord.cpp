/*
 * Keeps a take of the keeper from the shot until the next turn is prepared: his position, arm
 * rotations and frame times in lists, and the rest of his motion in the animator's own recording.
 * The late update either plays a take, adds a frame to one or does nothing, and replaying comes
 * first. The lists are cleared and filled together, so one index reads the same frame from each.
 */
#include "game/shooting/dev/GoalKeeperRecord.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/scene/Time.h"
#include "game/shooting/ball/Shoot.h"
#include "game/shooting/keeper/GoalKeeper.h"
#include "game/shooting/keeper/GoalKeeperHorizontalFly.h"
#include "game/shooting/keeper/GoalKeeperRootMotion.h"

namespace tc {

namespace {

/// The hand and the two bones above it.
ArmSystem armOf(const Ref<Object>& hand) {
    // A hand without two ancestors gives an empty arm, and with either arm empty no frames are
    // added, which also leaves Replay nothing to play.
    if (!hand || !hand->parent() || !hand->parent()->parent()) return {};
    Object* forearm = hand->parent();
    return {forearm->parent(), forearm, hand};
}

} // namespace

void GoalKeeperRecord::start() {
    if (!GoalKeeper::share) return;
    const GoalKeeper& keeper = *GoalKeeper::share;
    _transGK = keeper.object();
    _animatorGK = keeper.object().get<Animator>();
    armLeft = armOf(keeper.leftHand);
    armRight = armOf(keeper.rightHand);
}

void GoalKeeperRecord::onEnable() {
    Shoot::EventShoot.subscribe(whileEnabled(), [this] { OnShoot(); });
    Shoot::EventDidPrepareNewTurn.subscribe(whileEnabled(), [this] { OnPreparedNextTurn(); });
}

void GoalKeeperRecord::OnShoot() {
    // A shot during a replay must not clear the lists that the replay is reading.
    if (!_animatorGK || shouldReplay) return;
    shouldCapture = true;
    positionGK.clear();
    boneLeftRecord.clear();
    boneRightRecord.clear();
    _deltaTimeRecord.clear();
    _animatorGK->startRecording();
    log::info("Start Record time : {}", Time::now());
}

void GoalKeeperRecord::OnPreparedNextTurn() {
    if (shouldCapture) {
        shouldCapture = false;
        if (_animatorGK) _animatorGK->stopRecording();
        log::info("End Record time : {}", Time::now());
    }
    ballNearLimit = -0.5F * Shoot::share->_ballControlLimit;
    if (shouldReplay) StopReplay();
}

void GoalKeeperRecord::lateUpdate() {
    if (shouldReplay) return DoReplay();
    if (!shouldCapture || !armLeft.bone1 || !armRight.bone1) return;
    positionGK.push_back(_transGK->position());
    boneLeftRecord.emplace_back(*armLeft.bone1, *armLeft.bone2, *armLeft.bone3);
    boneRightRecord.emplace_back(*armRight.bone1, *armRight.bone2, *armRight.bone3);
    _deltaTimeRecord.push_back(Time::delta());
}

// The replay sets the keeper's position itself, so whatever else moves him is switched off
// meanwhile and on again afterwards. Each part is optional and is skipped if absent.
void GoalKeeperRecord::keeperMoves(bool moves) const {
    if (GoalKeeper::share) GoalKeeper::share->setEnabled(moves);
    if (GoalKeeperHorizontalFly::share) GoalKeeperHorizontalFly::share->setEnabled(moves);
    if (GoalKeeperRootMotion::share) GoalKeeperRootMotion::share->_shouldMove = moves;
}

void GoalKeeperRecord::Replay() {
    if (!_animatorGK || positionGK.empty()) return;
    keeperMoves(false);
    // The state name is read before playback starts, while the animator is still in its own state.
    _currentState = _animatorGK->stateName();
    _timer = 0;
    _index = 0;
    shouldReplay = true;
    _animatorGK->setPlaybackTime(0);
}

void GoalKeeperRecord::DoReplay() {
    _animatorGK->setPlaybackTime(_timer);
    if (_index < positionGK.size()) _transGK->setPosition(positionGK[_index]);
    if (_index < boneLeftRecord.size()) ApplyBoneRecordedData(armLeft, boneLeftRecord[_index]);
    if (_index < boneRightRecord.size()) ApplyBoneRecordedData(armRight, boneRightRecord[_index]);
    // The timer advances by the recorded frame times, not the current ones, to keep the animator
    // in step with the lists. Frames of 0.02 and 0.03 seconds put playback at 0, 0.02 and then
    // 0.05.
    if (_index < _deltaTimeRecord.size()) _timer += _deltaTimeRecord[_index];
    ++_index;
    // Whichever runs out first, the animator's recording or the list of positions, ends the
    // replay.
    if (_timer >= _animatorGK->recordedLength() || _index >= positionGK.size()) StopReplay();
}

void GoalKeeperRecord::ApplyBoneRecordedData(const ArmSystem& solver, const BoneData& boneData) {
    solver.bone1->setLocalRotation(boneData.bone1.rot);
    solver.bone2->setLocalRotation(boneData.bone2.rot);
    solver.bone3->setLocalRotation(boneData.bone3.rot);
}

void GoalKeeperRecord::StopReplay() {
    // Clearing the flag while testing it makes a second call harmless: playback is stopped and the
    // keeper released once for each replay.
    if (!std::exchange(shouldReplay, false)) return;
    if (_animatorGK) _animatorGK->stopPlayback();
    keeperMoves(true);
    startRoutine(Reset());
}

Routine GoalKeeperRecord::Reset() {
    // The two waits keep the animator off from the end of one frame to the end of the next, rather
    // than switching it off and on at once.
    co_await endOfFrame();
    _animatorGK->setEnabled(false);
    co_await endOfFrame();
    _animatorGK->setEnabled(true);
}

} // namespace tc
