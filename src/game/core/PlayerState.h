// The part of the player's state that is saved. A fresh one holds a new game's values.
#pragma once

#include "game/core/EnergyManager.h"

#include <array>
#include <vector>

namespace tc {

struct PlayerState {
    using Lists = std::vector<std::vector<int>>;

    /// The codes in `equipments`; one below 0 is not offered.
    enum GearState { kLocked = 0, kUnlocked = 1, kOwned = 2, kEquipped = 3 };
    static constexpr int kRememberedShots = 10;

    // Balances. Code that needs a count truncates.
    float coins = 0;
    float diamonds = 50;
    float hearts = 10;
    float maxHearts = 10;
    /// Fireballs.
    float superShots = 5;

    /// By stage and level. Entry 0 is a placeholder, so n entries mean that levels 1 to n - 1 were passed.
    Lists passedLevelsStars = Lists(1);
    /// By stage and level: the skill level when it was first passed.
    Lists passedLevelsSkillLevel = Lists(1);
    /// Stars already counted into the star chest.
    int savedAllStars = 0;
    int currentStage = 0;
    /// The furthest stage, and the level slots reached in it.
    int _maxWorld = 0;
    int _maxLevel = 0;
    /// By stage; one without an entry has none.
    std::vector<int> trophys;
    /// By gear category and item.
    Lists equipments;
    int currMission = 1;
    int currMissionCounter = 0;
    /// The class of each of the last shots, oldest first.
    std::vector<int> lastGoalPoints = std::vector<int>(kRememberedShots);
    int skillLevel = 0;

    int purchasesDone = 0;
    bool adsOff = false;
    /// Music off, sounds off.
    std::array<bool, 2> audioBools{};
    /// 1 when this state was converted from the old save.
    int lastVersion = 0;

    int totalShoots = 0;
    int totalGoals = 0;
    int topCornerGoals = 0;
    int poleHits = 0;
    int bestGoalStreak = 0;
    int maxDistGoal = 0;
    int superShotsDone = 0;

    int GetMaxWorld() const { return _maxWorld; }
    /// The level slots of the furthest stage.
    int GetMaxLevel() const {
        const auto stage = static_cast<std::size_t>(_maxWorld);
        return stage < passedLevelsStars.size() ? static_cast<int>(passedLevelsStars[stage].size()) : 0;
    }

    bool operator==(const PlayerState&) const = default;
};

/// What the save file holds, and the form in which the cloud copy is compared.
struct SaveClass : PlayerState {
    std::optional<SerializableEnergyManager> energy;

    bool operator==(const SaveClass&) const = default;
};

} // namespace tc
