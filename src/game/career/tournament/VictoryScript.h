#pragma once

#include "engine/scene/Component.h"

namespace tc {

class Animation;
class LevelManager;
class RewardFlight;
class Text;

/// The cup's reward panel: it pays the coins, and goes home with three stars.
class VictoryScript final : public Component {
public:
    /// A multiple of 10.
    int rewAmount = 0;
    Ref<Text> currCoinsText;
    Ref<Object> spawnSource, target;
    Ref<RewardFlight> flights;
    Ref<Animation> animParent, topBar;
    Ref<LevelManager> Loader;

    void GetReward();

private:
    void start() override;
    Routine collectAndLeave();

    bool collected = false;
};

} // namespace tc
