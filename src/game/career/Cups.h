// The cups that a stage's levels are grouped into, from `content/tables/cups.csv`.
#pragma once

#include "engine/core/Color.h"

#include <string>
#include <vector>

namespace tc {

struct Cup {
    std::string nameKey;
    /// The two stripes of its lawn on the map.
    Color light;
    Color dark;
    /// Percent of the computer's shots that score in its tournament.
    int chances = 0;
    int reward = 0;
};

const std::vector<Cup>& cupTable();
/// The first or the last cup for a level outside the table.
const Cup& cupOfLevel(int level);

} // namespace tc
