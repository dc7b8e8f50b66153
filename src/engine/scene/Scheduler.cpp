/*
 * Runs coroutines on behalf of components. start() wraps a routine in a shared RoutineTask and
 * resumes it at once; a wait then records itself and the innermost waiting frame in the task, and
 * resumeDue() picks up from there when the wait is over. Ending a task only makes running() false,
 * and its frames are freed later by sweep().
 */
#include "engine/scene/Scheduler.h"

#include "engine/core/Fault.h"
#include "engine/scene/World.h"

#include <typeinfo>

namespace tc {

struct RoutineTask {
    Routine root;
    Ref<Component> owner;
    Lifetime::Watch permit;
    std::coroutine_handle<> resumeAt;
    Wait wait;
    std::int64_t waitFrame = 0;
    bool ended = false;

    bool running() const { return !ended && permit.alive(); }

    bool waitIsOver() const {
        if (wait.endOfFrame) return true;
        // A wait begun in frame 10 cannot end before frame 11, even with a duration of zero.
        return Time::frame() > waitFrame && Time::now(wait.base) >= wait.wakeTime &&
               (!wait.condition || wait.condition());
    }
};

void Wait::await_suspend(Routine::Frame frame) {
    RoutineTask& task = *frame.promise().task;
    task.resumeAt = frame;
    task.waitFrame = Time::frame();
    task.wait = std::move(*this);
}

bool RoutineHandle::running() const {
    const auto task = task_.lock();
    return task && task->running();
}

void RoutineHandle::stop() const {
    if (const auto task = task_.lock()) task->ended = true;
}

RoutineHandle Scheduler::start(Component& owner, Lifetime::Watch permit, Routine routine) {
    const Routine::Frame frame = routine.frame_;
    const auto task =
        std::make_shared<RoutineTask>(RoutineTask{std::move(routine), owner, std::move(permit), frame, {}});
    frame.promise().task = task.get();
    tasks_.push_back(task);
    shielded(typeid(owner).name(), [&] { resume(*task); });
    return RoutineHandle{task};
}

void Scheduler::resume(RoutineTask& task) {
    task.resumeAt.resume();
    if (!task.root.frame_.done()) return;
    task.ended = true;
    // Rethrows a fault the coroutine stored, now that the task is marked as ended.
    task.root.await_resume();
}

void Scheduler::resumeDue(bool endOfFrame) {
    // Routines started on the way have had their turn for this frame.
    const std::size_t count = tasks_.size();
    // Goes by index, as a resumed routine may start another and make tasks_ reallocate.
    for (std::size_t i = 0; i < count; ++i) {
        RoutineTask& task = *tasks_[i];
        if (!task.running() || task.wait.endOfFrame != endOfFrame) continue;
        Component& owner = *task.owner;
        if (!world().runs(owner.object())) continue;
        bool sound = false;
        shielded(typeid(owner).name(), [&] {
            if (task.waitIsOver()) resume(task);
            sound = true;
        });
        // If the wait's condition throws, resume() is not reached to mark the end, so it is marked
        // here.
        if (!sound) task.ended = true;
    }
}

void Scheduler::sweep() {
    std::erase_if(tasks_, [](const auto& task) { return !task->running(); });
}

} // namespace tc
