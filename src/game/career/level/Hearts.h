#pragma once

#include "game/core/DataSaver.h"

#include <algorithm>

namespace tc {

/// Never below none, and never above 9999 through a cost; but hearts bought past 9999 are not taken away by it. It
/// neither saves nor refreshes the top bar.
inline void takeHearts(int count) {
    constexpr float kMostHearts = 9999;
    DataSaver& player = *DataSaver::instance;
    const float most = std::max(kMostHearts, player.hearts);
    player.hearts = std::clamp(player.hearts - static_cast<float>(count), 0.0F, most);
    player.heartsChanged();
}

} // namespace tc
