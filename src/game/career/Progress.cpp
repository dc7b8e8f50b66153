/*
 * Finds and grows the saved star and skill lists of a stage, so that callers need not check that
 * the stage has any.
 */
#include "game/career/Progress.h"

#include "game/career/LevelTable.h"
#include "game/core/DataSaver.h"

namespace tc {

std::vector<int>& listOfStage(std::vector<std::vector<int>>& lists, int stage) {
    // The stage's number comes from a save file.
    stage = std::clamp(stage, 0, std::max(kStageCount, static_cast<int>(lists.size())) - 1);
    // Stage 5 in a save with one list is clamped to 1, and the lists grow to two. Growing can
    // invalidate references to the other lists.
    if (stage >= std::ssize(lists)) lists.resize(stage + 1);
    return lists[stage];
}

std::vector<int>& stageStars() {
    return listOfStage(DataSaver::instance->passedLevelsStars, DataSaver::instance->currentStage);
}

std::vector<int>& stageSkills() {
    return listOfStage(DataSaver::instance->passedLevelsSkillLevel, DataSaver::instance->currentStage);
}

void recordStars(int level, int stars) {
    std::vector<int>& best = stageStars();
    if (level == std::ssize(best)) {
        best.push_back(stars);
    } else if (level < std::ssize(best)) {
        best.at(level) = std::max(best.at(level), stars);
    }
    // A retry finds the skill list already longer than the level's number, so the frozen skill
    // stays.
    if (level == std::ssize(stageSkills())) stageSkills().push_back(DataSaver::instance->skillLevel);
}

} // namespace tc
