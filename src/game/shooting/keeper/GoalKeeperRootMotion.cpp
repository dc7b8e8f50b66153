#include "game/shooting/keeper/GoalKeeperRootMotion.h"

#include "engine/animation/Animator.h"

namespace tc {

void GoalKeeperRootMotion::awake() {
    share = this;
    _animator = object().get<Animator>();
    _animator->onRootMotion.subscribe(*this, [this](Vec3 /*travel*/) { walk(); });
    // Also while he is off the pitch, so that he comes back on at the level he was last given.
    GoalKeeperLevel::EventChangeLevel.subscribe(*this, [this](LevelGK row, int /*level*/) { _levelGK = row; });
}

void GoalKeeperRootMotion::walk() {
    const float move = _animator->getFloat("move");
    if (_shouldMove && _levelGK && move != 0)
        object().translate(kRight * (_levelGK->_moveSpeed * baseSpeed * Time::delta() * move));
}

} // namespace tc
