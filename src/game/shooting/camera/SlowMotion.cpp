/*
 * Decides at each shot whether the kick may slow down, then lets the fixed step watch the ball and
 * set the clock's scale. Once begun, _slowMotionActive stays set even after the time runs out, so
 * there is no second slow motion until reset clears it.
 */
#include "game/shooting/camera/SlowMotion.h"

#include "game/career/LevelManager.h"
#include "game/shooting/ball/Shoot.h"
#include "game/shooting/keeper/GoalKeeper.h"

namespace tc {

void SlowMotion::onEnable() {
    Shoot::EventShoot.subscribe(whileEnabled(), [this] { eventShootStart(); });
}

void SlowMotion::onDestroy() {
    if (Time::scale() == _slowMotionTimeScale) Time::setScale(1);
}

void SlowMotion::eventShootStart() {
    // With 4 the count runs 1, 2, 3, 0 and the fourth kick qualifies; with 0 it falls back to 0 at
    // every kick.
    if (++_count >= _slowMotionAfterCount) _count = 0;
    _slowMotion = _count == 0 || LevelManager::SuperShoot;
}

bool SlowMotion::shouldBegin() const {
    if (!_slowMotion || _slowMotionActive || !GoalKeeper::share) return false;
    if (LevelManager::LevelGameMode == LevelManager::GameMode::BoxTakeDown || LevelManager::EsOnline()) return false;
    return glm::length(Shoot::share->object().position()) < _slowMotionRange;
}

void SlowMotion::fixedUpdate() {
    // The frame in which the game is paused still runs its steps, and they must not start the clock again.
    if (Time::scale() == 0) return;
    if (shouldBegin()) {
        _slowMotionActive = true;
        _slowMotionTimeCount = 0;
    }
    const bool slow = _slowMotionActive && _slowMotionTimeCount < _slowMotionTime;
    // The division turns slowed time back into real time: at a scale of 0.1, a step of 0.02 counts
    // as 0.2.
    if (slow) _slowMotionTimeCount += Time::delta() / _slowMotionTimeScale;
    Time::setScale(slow && !LevelManager::gameDone ? _slowMotionTimeScale : 1);
}

void SlowMotion::reset() {
    _slowMotionActive = false;
    setEnabled(true);
    Time::setScale(1);
}

void SlowMotion::pause() {
    _currentTimeScale = Time::scale();
    setEnabled(false);
    Time::setScale(0);
}

void SlowMotion::unPause() {
    setEnabled(true);
    Time::setScale(_currentTimeScale);
}

} // namespace tc
