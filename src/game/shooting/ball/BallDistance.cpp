/*
 * Measures only in frames where the reset flag is up; in between, the figure and its label keep
 * their last value.
 */
#include "game/shooting/ball/BallDistance.h"

#include "engine/ui/Text.h"
#include "game/career/LevelManager.h"

namespace tc {

void BallDistance::update() {
    if (!LevelManager::shouldreset) return;
    balldistance = roundToInt(glm::distance(Ball->position(), PointZero->position()));
    DistanceText->text = std::to_string(balldistance) + "m";
}

} // namespace tc
