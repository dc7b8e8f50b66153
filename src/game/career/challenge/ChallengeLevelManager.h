#pragma once

#include "engine/scene/Component.h"
#include "game/shooting/judge/Area.h"

namespace tc {

class ChallengeLevelUI;

/// Plays the challenge that `ChallengeLevelSettings` holds, kick by kick. Its scene has no `LevelManager`.
class ChallengeLevelManager final : public Component {
public:
    Ref<Object> barrier;
    Ref<Object> goalKeeper, goalKeeperClone;
    Ref<ChallengeLevelUI> ui;

    /// Sets up the next kick, or ends the challenge.
    void PreparePhase();

private:
    void awake() override;
    void onEnable() override;
    void start() override;
    void update() override;
    void ShootFinished(bool isGoal, Area area);
};

/// For a scene's debugging aids.
class ChallengeLevelDebugger final : public Component {
public:
    Ref<ChallengeLevelManager> manager;
};

} // namespace tc
