/*
 * Brings a loaded player state into ranges that can be indexed and added to. repairState first
 * cuts overlong lists, then clamps the amounts, then repairs the career, the gear and the mission.
 * Inside the career step the order matters: the stage must be in range before lists are sized from
 * it, and the furthest level is worked out only after the star lists are clamped.
 */
#include "game/core/StateRepair.h"

#include "game/career/LevelTable.h"
#include "game/core/GearLists.h"

#include <algorithm>
#include <cmath>

namespace tc {

namespace {

/// Far beyond any player, and with room to add to before an `int` overflows.
constexpr int kLargestAmount = 1'000'000'000;
constexpr float kMostHearts = 1'000'000;
constexpr int kBestShotCode = 3;
constexpr std::size_t kMostLists = 20;
constexpr std::size_t kLongestList = 1000;

void limit(int& value, int max) { value = std::clamp(value, 0, max); }

// NaN compares false with everything, so clamp alone would let it through.
void limit(float& value, float max) { value = std::isnan(value) ? 0 : std::clamp(value, 0.0F, max); }

void limit(std::vector<int>& values, int max) {
    for (int& value : values) limit(value, max);
}

/// Whatever is kept must fit a save file again.
void shorten(PlayerState::Lists& lists) {
    lists.resize(std::min(lists.size(), kMostLists));
    for (std::vector<int>& list : lists) list.resize(std::min(list.size(), kLongestList));
}

void repairAmounts(PlayerState& state) {
    for (float* balance : {&state.coins, &state.diamonds, &state.superShots}) limit(*balance, kLargestAmount);
    limit(state.hearts, kMostHearts);
    limit(state.maxHearts, kMostHearts);
    // Comes after the clamp, so a negative maximum has become 0 and also takes a new game's value
    // here.
    if (state.maxHearts < 1) state.maxHearts = PlayerState{}.maxHearts;
    for (int* count :
         {&state.savedAllStars, &state.currMissionCounter, &state.purchasesDone, &state.totalShoots, &state.totalGoals,
          &state.topCornerGoals, &state.poleHits, &state.bestGoalStreak, &state.maxDistGoal, &state.superShotsDone}) {
        limit(*count, kLargestAmount);
    }
    limit(state.trophys, kLargestAmount);
}

void repairCareer(PlayerState& state) {
    limit(state.skillLevel, kTopSkill);
    // A furthest stage that has no list is harmless: it has no level slots.
    limit(state._maxWorld, kLargestAmount);

    auto& stars = state.passedLevelsStars;
    auto& skills = state.passedLevelsSkillLevel;
    // A stage past the end falls back to the last one that has a star list: with 4 lists it
    // becomes 3. With no lists it becomes -1, which the next line raises to 0.
    if (state.currentStage >= kStageCount) state.currentStage = static_cast<int>(stars.size()) - 1;
    limit(state.currentStage, kStageCount - 1);
    // Needs the stage clamped already, as a negative one would turn into a huge unsigned size.
    // Stage 4 with 2 lists gives 5 lists, the new ones empty.
    stars.resize(std::max<std::size_t>(stars.size(), state.currentStage + 1));
    skills.resize(std::max(skills.size(), stars.size()));
    for (std::vector<int>& stage : stars) limit(stage, kMaxStars);
    for (std::vector<int>& stage : skills) limit(stage, kTopSkill);
    state._maxLevel = state.GetMaxLevel();

    state.lastGoalPoints.resize(PlayerState::kRememberedShots);
    limit(state.lastGoalPoints, kBestShotCode);
}

/// One item of each category is worn.
void repairGear(PlayerState::Lists& gear, const std::vector<int>& amounts) {
    fillGearLists(gear, amounts);
    for (std::size_t category = 0; category < amounts.size(); ++category) {
        std::vector<int>& items = gear[category];
        bool worn = false;
        for (int index = 0; index < std::ssize(items); ++index) {
            int& item = items[index];
            const bool wearable = !worn && index < amounts[category] && item == PlayerState::kEquipped;
            // The first worn item within the category's amount stays worn. Later ones, ones past
            // the amount and codes above kEquipped become owned. With an amount of 4 and items 2
            // and 5 worn, 2 stays worn and 5 is only owned.
            if (item >= PlayerState::kEquipped && !wearable) item = PlayerState::kOwned;
            worn = worn || item == PlayerState::kEquipped;
        }
        // Needs at least one item in the list, or at throws.
        if (!worn) items.at(0) = PlayerState::kEquipped;
    }
}

} // namespace

// lastMission must be at least 1, because clamp requires a lower bound that is not above the upper
// one.
void repairState(PlayerState& state, const std::vector<int>& equipsAmount, int lastMission) {
    for (auto* lists : {&state.passedLevelsStars, &state.passedLevelsSkillLevel, &state.equipments}) shorten(*lists);
    state.trophys.resize(std::min(state.trophys.size(), kLongestList));
    repairAmounts(state);
    repairCareer(state);
    repairGear(state.equipments, equipsAmount);
    // Missions count from 1, and older saves began at 0, where none is ever active.
    state.currMission = std::clamp(state.currMission, 1, lastMission);
}

} // namespace tc
