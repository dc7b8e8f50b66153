/*
 * Gives each delayed task a runner object that remembers its owner, and cancels by searching the
 * roster of enabled runners for that owner.
 */
#include "game/shooting/turns/RunAfter.h"

#include "engine/scene/Roster.h"
#include "engine/scene/World.h"

namespace tc {

void RunAfter::runAfter(Object& owner, std::function<void()> task, float time) {
    auto& runner = world().create("RunAfter").add<RunAfter>();
    runner._owner = owner;
    runner.after(time, [&runner, task = std::move(task)] {
        // Cleared before the task runs, so that a task which calls removeTasks for the same owner
        // does not match its own runner.
        runner._owner = nullptr;
        world().destroy(runner.object());
        if (task) task();
    });
}

void RunAfter::removeTasks(const Object& owner) {
    for (RunAfter* runner : Roster<RunAfter>::all()) {
        if (runner->_owner != &owner) continue;
        runner->_owner = nullptr;
        runner->stopAllRoutines();
        world().destroy(runner->object());
    }
}

void RunAfter::onEnable() { Roster<RunAfter>::enter(*this); }
void RunAfter::onDisable() { Roster<RunAfter>::leave(*this); }

} // namespace tc
