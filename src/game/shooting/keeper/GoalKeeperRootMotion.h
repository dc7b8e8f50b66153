// Turns the keeper's "move" into a sideways walk, at his level's speed.
#pragma once

#include "game/shooting/keeper/GoalKeeperLevel.h"

namespace tc {

class GoalKeeperRootMotion final : public Component {
public:
    float baseSpeed = 0.4F;

private:
    void awake() override;

    void walk();

    Ref<Animator> _animator;
    std::optional<LevelGK> _levelGK;
};

} // namespace tc
