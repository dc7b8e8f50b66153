// The keeper's and his clone's state machines, one of each for every level of `tables/keepers.csv`.
#pragma once

#include "engine/animation/AnimatorController.h"

namespace tc {

/// The crossing point's heights that the parameter "height" runs between.
inline constexpr float kLowestCrossing = 0.3F;
inline constexpr float kHighestCrossing = 3;

struct KeeperControllers {
    std::vector<AnimatorControllerPtr> keeper;
    std::vector<AnimatorControllerPtr> clone;
};

const KeeperControllers& keeperControllers();

} // namespace tc
