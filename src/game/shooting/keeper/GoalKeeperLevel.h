// How good the keeper is, from level 0 to level 12. Each level brings its own animations.
#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/scene/Event.h"

namespace tc {

class Animator;

struct LevelGK {
    /// How quick he is to react. Kept with the row, though nothing reads it: his speed is in his animations.
    float _responsive;
    float _moveSpeed;
    /// Metres that a dive can carry him, beyond his body's own stretch.
    float _flyDistance;
};

class GoalKeeperLevel final : public Component {
public:
    static constexpr int kLevelCount = 13;

    inline static Ref<GoalKeeperLevel> share;
    inline static Event<LevelGK, int> EventChangeLevel;

    /// One for each level.
    std::vector<AnimatorControllerPtr> _animatorControllers;
    std::vector<AnimatorControllerPtr> _animatorControllerClones;
    Ref<Animator> _animator;
    Ref<Animator> _animatorClone;

    /// A level that does not exist is logged and changes nothing.
    void setLevel(int level);
    int level() const { return _level; }
    static std::optional<LevelGK> getLevelGK(int level);
    static int getMaxLevel() { return kLevelCount - 1; }
    void setGKControlByHuman() { setLevel(kLevelCount); }
    void setGKPreviousLevel() { setLevel(_previousLevel); }
    /// Level 0, unless the scene has chosen one already.
    void applyFirstLevel() { setLevel(_level); }

private:
    void awake() override { share = this; }

    int _level = 0;
    int _previousLevel = 0;
};

} // namespace tc
