#include "game/shooting/keeper/GoalKeeper.h"
namespace tc {
void GoalKeeper::awake() { share = this; }
void GoalKeeper::onEnable() {}
void GoalKeeper::fixedUpdate() {}
void GoalKeeper::reset() { _isTouchedTheBall = 1; }
void GoalKeeper::onCollisionEnter(const Collision& /*collision*/) {}
} // namespace tc
