// When and where the World Cup's matches are played.
#pragma once

#include "game/worldcup/DataMundial.h"

#include <optional>

namespace tc {

inline constexpr int kVenueCount = 12;

struct Fixture {
    std::string date;
    int venue = 0;
};

/// In the groups `match` is the result's slot; in a knockout round it is either side's place in the round's list.
std::optional<Fixture> findFixture(CupPhase phase, int match);

} // namespace tc
