#include "game/shooting/keeper/GoalKeeperHorizontalFly.h"
namespace tc {
void GoalKeeperHorizontalFly::awake() { share = this; }
void GoalKeeperHorizontalFly::onEnable() {}
void GoalKeeperHorizontalFly::start() {}
void GoalKeeperHorizontalFly::update() {}
void GoalKeeperHorizontalFly::reset() { _isShoot = false; }
void GoalKeeperHorizontalFly::setIsAIControl(bool byComputer) { _isAIControl = byComputer; }
void GoalKeeperHorizontalFly::setFlyDistance(float distance) { _deltaDistance = distance; }
} // namespace tc
