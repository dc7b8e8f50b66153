#pragma once

#include "engine/scene/Object.h"
#include "game/career/LevelTable.h"

namespace tc {

/// On the object "DebugLevelData": the level that the level scene plays when it is opened without the map.
class DebugLevelSource final : public Component {
public:
    LevelRow debugLevelData;
    int LevelInt = 0;

    LevelSettings GetDebugLevelData() const {
        LevelSettings level = settingsOf(debugLevelData);
        level.LevelInt = LevelInt;
        return level;
    }
};

// Marks that objects of the level scenes may carry.
class ShootsDebug final : public Component {};
class FragmentSelectorImage final : public Component {};
class FragmentationScript final : public Component {};

} // namespace tc
