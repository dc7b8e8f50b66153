/*
 * Switches the keeper to a row of a fixed table, handing its dive distance to
 * GoalKeeperHorizontalFly, a matching controller to each of the two animators, and the row itself
 * to listeners of EventChangeLevel such as GoalKeeperRootMotion.
 */
#include "game/shooting/keeper/GoalKeeperLevel.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "game/shooting/keeper/GoalKeeperHorizontalFly.h"

namespace tc {

namespace {

constexpr std::array<LevelGK, GoalKeeperLevel::kLevelCount> kLevels{{
    // responsive, moveSpeed, flyDistance
    {1.6F, 0.75F, 0.9F},
    {1.7F, 0.8F, 0.9F},
    {2.3F, 1.2F, 1.1F},
    {2.5F, 1.6F, 1.2F},
    {2.7F, 2, 1.3F},
    {2.9F, 2.4F, 1.4F},
    {3, 2.8F, 1.5F},
    {3, 3, 1.6F},
    {3.2F, 3, 1.7F},
    {3.4F, 3, 1.8F},
    {3.6F, 3, 1.9F},
    {3.8F, 3, 2},
    {4, 3, 2.1F},
}};

} // namespace

std::optional<LevelGK> GoalKeeperLevel::getLevelGK(int level) {
    if (level >= 0 && level < kLevelCount) return kLevels.at(level);
    log::warning("Level {} excceed tha max level : {}", level, kLevelCount);
    return std::nullopt;
}

void GoalKeeperLevel::setLevel(int level) {
    const auto row = getLevelGK(level);
    if (!row) return;
    // The top level is not remembered: going 5, 12, 12 leaves _previousLevel at 5, so
    // setGKPreviousLevel goes back there.
    if (_level != getMaxLevel()) _previousLevel = _level;
    _level = level;
    object().require<GoalKeeperHorizontalFly>().setFlyDistance(row->_flyDistance);
    // Both controller lists need an entry for this level, since at throws on a missing one.
    _animator->setController(_animatorControllers.at(level));
    _animatorClone->setController(_animatorControllerClones.at(level));
    EventChangeLevel.raise(*row, level);
}

} // namespace tc
