/*
 * Settles who keeps goal at the start, then has the computer kick after each new turn while
 * AutoShoot is set.
 */
#include "game/shooting/keeper/DemoGoalKeeper.h"

#include "game/shooting/ball/ShootAI.h"
#include "game/shooting/camera/SwitchCamera.h"
#include "game/shooting/keeper/GoalKeeperHorizontalFly.h"
#include "game/shooting/turns/RunAfter.h"

namespace tc {

void DemoGoalKeeper::onEnable() {
    Shoot::EventDidPrepareNewTurn.subscribe(whileEnabled(), [this] { OnNewTurn(); });
}

Routine DemoGoalKeeper::handOver() {
    // Lets GoalKeeperHorizontalFly::start(), which switches to computer control, run first in this
    // frame; otherwise it could undo the choice.
    co_await endOfFrame();
    GoalKeeperHorizontalFly::share->setIsAIControl(!forceGKAtInit);
    ShootAI::shareAI->willBeShootByUser = !forceGKAtInit;
    SwitchCamera::share->OnToggle_BeGoalKeeper(forceGKAtInit);
}

void DemoGoalKeeper::OnNewTurn() {
    if (!AutoShoot) return;
    const auto kick = [] { ShootAI::shareAI->shoot(); };
    // Clears a kick still waiting, so a turn gets only one.
    RunAfter::removeTasks(object());
    RunAfter::runAfter(object(), kick, shootAfter);
}

} // namespace tc
