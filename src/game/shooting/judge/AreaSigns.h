// Shows the signs on the scoring areas for as long as those are what scores, and the camera can read them.
#pragma once

#include "game/shooting/camera/SwitchCamera.h"
#include "game/shooting/judge/GoalDetermine.h"

namespace tc {

class AreaSigns final : public Component {
public:
    Ref<Object> holder;

private:
    void lateUpdate() override {
        holder->setActive(GoalDetermine::areasScore() && (!SwitchCamera::share || SwitchCamera::share->IsFront()));
    }
};

} // namespace tc
