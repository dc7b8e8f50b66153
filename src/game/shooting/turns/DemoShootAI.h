// For a demonstration in which the computer takes every kick.
#pragma once

#include "engine/scene/Component.h"

namespace tc {

class DemoShootAI final : public Component {
public:
    /// Game seconds from a new turn to its kick.
    float shootAfter = 1.5F;
    bool AutoShoot = true;

private:
    void onEnable() override;
    void start() override { startRoutine(takeOver()); }

    Routine takeOver();
    void OnNewTurn();
};

} // namespace tc
