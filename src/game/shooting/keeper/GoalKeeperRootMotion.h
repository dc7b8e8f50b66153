// Turns the keeper's "move" into a sideways walk, at his level's speed.
#pragma once

#include "game/shooting/keeper/GoalKeeperLevel.h"

namespace tc {

class GoalKeeperRootMotion final : public Component {
public:
    inline static Ref<GoalKeeperRootMotion> share;

    float baseSpeed = 0.4F;
    /// Off while a recorded save is played back, which places the keeper itself.
    bool _shouldMove = true;

private:
    void awake() override;

    void walk();

    Ref<Animator> _animator;
    std::optional<LevelGK> _levelGK;
};

} // namespace tc
