// A trigger well inside the goal. Once the ball has been there, extra walls keep it in until the next kick.
#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace tc {

class GoalDetection final : public Component {
public:
    std::vector<Ref<Object>> netWalls;
    /// Balls that have come in since the last restart.
    int numGoals = 0;

    void RestartLevel();
    void DisableWalls() const;
    void onTriggerEnter(Collider& other) override;
};

} // namespace tc
