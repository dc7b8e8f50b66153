// The save file of the game's earlier layout, which kept best scores in place of stars. It is only ever read.
#pragma once

#include "game/core/PlayerState.h"

#include <string_view>

namespace tc {

struct LevelRow;

inline constexpr std::string_view kOldSaveFileName = "systemFileG.octo";

struct OldSave {
    /// All that carries over as it stands.
    PlayerState state;
    /// By level number; 0 for one that was never passed.
    std::vector<int> BestPerLevel;
};

/// Anything but such a record is an `nrbf::FormatError`.
OldSave decodeOldSave(std::string_view bytes);

struct ConvertedCareer {
    /// The first stage's slots.
    std::vector<int> stars;
    /// Every level had been passed.
    bool finished = false;
};

/// `levels` is the career's table, by level number.
ConvertedCareer convertBestScores(const std::vector<int>& bestPerLevel, const std::vector<LevelRow>& levels);

} // namespace tc
