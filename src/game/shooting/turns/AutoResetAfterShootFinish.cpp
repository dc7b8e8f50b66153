/*
 * Each finished shot files a delayed DemoShoot reset under this object, and the event for a
 * prepared turn removes what is still waiting, so one turn is not reset twice.
 */
#include "game/shooting/turns/AutoResetAfterShootFinish.h"

#include "game/shooting/ball/Shoot.h"
#include "game/shooting/judge/GoalDetermine.h"
#include "game/shooting/turns/DemoShoot.h"
#include "game/shooting/turns/RunAfter.h"

namespace tc {

void AutoResetAfterShootFinish::onEnable() {
    GoalDetermine::EventFinishShoot.subscribe(whileEnabled(), [this](bool, Area) {
        RunAfter::runAfter(object(), guarded(*this, [this] { DemoShoot::share->Reset(RandomNewPos); }), resetAfter);
    });
    Shoot::EventDidPrepareNewTurn.subscribe(whileEnabled(), [this] { RunAfter::removeTasks(object()); });
}

} // namespace tc
