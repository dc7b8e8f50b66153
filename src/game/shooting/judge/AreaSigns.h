// Shows the signs on the scoring areas for as long as those are what scores.
#pragma once

#include "game/shooting/judge/GoalDetermine.h"

namespace tc {

class AreaSigns final : public Component {
public:
    Ref<Object> holder;

private:
    void lateUpdate() override { holder->setActive(GoalDetermine::areasScore()); }
};

} // namespace tc
