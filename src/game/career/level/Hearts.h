#pragma once

#include "game/core/DataSaver.h"

#include <algorithm>

namespace tc {

/// Never below none. It neither saves nor refreshes the top bar.
inline void takeHearts(int count) {
    constexpr float kMostHearts = 9999;
    DataSaver& player = *DataSaver::instance;
    player.hearts = std::clamp(player.hearts - static_cast<float>(count), 0.0F, kMostHearts);
    player.heartsChanged();
}

} // namespace tc
