/*
 * Gives the keeper and the kicks to the computer at the end of the starting frame, then schedules
 * a kick for each new turn. A kick still pending is removed first, so turns in quick succession do
 * not pile up kicks.
 */
#include "game/shooting/turns/DemoShootAI.h"

#include "game/shooting/ball/ShootAI.h"
#include "game/shooting/camera/SwitchCamera.h"
#include "game/shooting/keeper/GoalKeeperHorizontalFly.h"
#include "game/shooting/turns/RunAfter.h"

namespace tc {

void DemoShootAI::onEnable() {
    Shoot::EventDidPrepareNewTurn.subscribe(whileEnabled(), [this] { OnNewTurn(); });
}

Routine DemoShootAI::takeOver() {
    co_await endOfFrame();
    GoalKeeperHorizontalFly::share->setIsAIControl(true);
    ShootAI::shareAI->willBeShootByUser = false;
    SwitchCamera::share->OnToggle_BeGoalKeeper(false);
}

void DemoShootAI::OnNewTurn() {
    RunAfter::removeTasks(object());
    if (AutoShoot)
        RunAfter::runAfter(
            object(), [] { ShootAI::shareAI->shoot(); }, shootAfter);
}

} // namespace tc
