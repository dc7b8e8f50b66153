/*
 * Runs every reset in one order: the ball, slow motion, the keepers, the goal's judge, the wall
 * and finally the camera. Reset either lets the ball find a new spot or passes its present
 * coordinates to ResetAt, and both ways end in resetSurroundings.
 */
#include "game/shooting/turns/DemoShoot.h"

#include "game/career/LevelManager.h"
#include "game/shooting/ball/ShootAI.h"
#include "game/shooting/camera/CameraManager.h"
#include "game/shooting/camera/SlowMotion.h"
#include "game/shooting/judge/GoalDetermine.h"
#include "game/shooting/keeper/GoalKeeper.h"
#include "game/shooting/keeper/GoalKeeperHorizontalFly.h"
#include "game/shooting/wall/Wall.h"

namespace tc {

void DemoShoot::setIsWallKick(bool wallKick) {
    _isWallKick = wallKick;
    placeWall();
}

void DemoShoot::Reset(bool shouldRandomNewPos) const {
    ShootAI& ball = *ShootAI::shareAI;
    if (!shouldRandomNewPos) return ResetAt(ball.BallPositionX, ball.BallPositionZ);
    ball.reset();
    resetSurroundings();
}

void DemoShoot::ResetAt(float x, float z) const {
    ShootAI::shareAI->reset(x, z);
    resetSurroundings();
}

void DemoShoot::resetSurroundings() const {
    SlowMotion::share->reset();
    if (LevelManager::LevelGameMode != LevelManager::GameMode::BoxTakeDown) {
        // Either keeper may be absent, and BoxTakeDown leaves both alone.
        if (GoalKeeperHorizontalFly::share) GoalKeeperHorizontalFly::share->reset();
        if (GoalKeeper::share) GoalKeeper::share->reset();
    }
    GoalDetermine::share->reset();
    // The wall is lined up from where the ball now is, so the ball has to be reset before this.
    placeWall();
    CameraManager::share->reset();
}

void DemoShoot::placeWall() const {
    if (!Wall::share) return;
    Wall::share->setIsWall(_isWallKick);
    if (_isWallKick) Wall::share->setWall(Shoot::share->object().position());
}

} // namespace tc
