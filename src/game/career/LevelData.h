// Carries the chosen level from the home screen into the level scene.
#pragma once

#include "engine/scene/Component.h"

namespace tc {

struct LevelSettings {
    /// A `LevelMode`, by number.
    int SelectedGameMode = 0;
    /// 0 is the training level.
    int LevelInt = 0;
    bool IsTimer = false;
    bool IsPoints = true;
    /// Seconds in a timer level.
    int MaxShots = 0;
    /// The rewards run the other way from the requirements: the first star's chest pays `GoldRew`.
    int GoldRew = 0;
    int SilverRew = 0;
    int BronzeRew = 0;
    int GoldReq = 1200;
    int SilverReq = 800;
    int BronzeReq = 400;
    int Best = 0;
    /// Hearts.
    int Cost = 0;
    bool isWallKick = false;
    int GKLevel = 0;
    int checkpointnumber = 0;
    bool DianaMobile = false;
    bool Tournament = false;
    bool Ruleta = false;
};

/// Sits on the object "LevelData", and outlives scene loads. A later copy removes itself.
class LevelData final : public Component, public LevelSettings {
public:
    inline static Ref<LevelData> instance;

    void fill(const LevelSettings& level) { static_cast<LevelSettings&>(*this) = level; }

private:
    void awake() override;
};

} // namespace tc
