// Keeps the world's running routines and resumes those whose wait is over, in the order they were started.
#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

#include <vector>

namespace tc {

class Component;

class Scheduler {
public:
    RoutineHandle start(Component& owner, Lifetime::Watch permit, Routine routine);
    void resumeDue(bool endOfFrame);
    /// Frees ended routines. Only between frames, when none can be on the call stack.
    void sweep();

private:
    static void resume(RoutineTask& task);

    std::vector<std::shared_ptr<RoutineTask>> tasks_;
};

} // namespace tc
