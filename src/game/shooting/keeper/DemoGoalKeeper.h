// For a demonstration in which the player keeps goal and the computer shoots at him.
#pragma once

#include "engine/scene/Component.h"

namespace tc {

class DemoGoalKeeper final : public Component {
public:
    /// Game seconds from a new turn to its kick.
    float shootAfter = 1.5F;
    /// Hands the player the keeper, and the view from behind the goal, at the start.
    bool forceGKAtInit = true;
    bool AutoShoot = true;

private:
    void awake() override { AutoShoot = forceGKAtInit; }
    void onEnable() override;
    void start() override { startRoutine(handOver()); }

    Routine handOver();
    void OnNewTurn();
};

} // namespace tc
