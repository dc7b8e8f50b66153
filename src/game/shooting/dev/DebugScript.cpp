/*
 * Steps a chosen score through 0, 25, 50 and 100, and books it both in the running total and in
 * the saved list of recent shots. From its default of 0, the step down at the start wraps round,
 * so the value opens at 100.
 */
#include "game/shooting/dev/DebugScript.h"

#include "engine/ui/Text.h"
#include "game/career/LevelManager.h"
#include "game/core/DataSaver.h"
#include "game/shooting/targets/circleScript.h"

namespace tc {

namespace {

/// The code that the last ten shots keep for a goal of these points; none for other values.
std::optional<int> areaCode(int points) {
    switch (points) {
    case 0: return 0;
    case 25: return 1;
    case 50: return 2;
    case 100: return 3;
    default: return std::nullopt;
    }
}

} // namespace

void DebugScript::RemovePoints() {
    switch (currPoints) {
    case 100: currPoints = 50; break;
    case 50: currPoints = 25; break;
    case 25: currPoints = 0; break;
    case 0: currPoints = 100; break;
    default: break;
    }
    showPoints();
}

void DebugScript::AddPoints() {
    switch (currPoints) {
    case 0: currPoints = 25; break;
    case 25: currPoints = 50; break;
    case 50: currPoints = 100; break;
    default: break;
    }
    showPoints();
}

void DebugScript::showPoints() const {
    if (scoreText) scoreText->text = std::to_string(currPoints);
}

void DebugScript::Goal() const {
    // The cast drops any fraction. For example, 50 points with a factor of 1.5 and a multiplicator
    // of 1 add 50 * 1.5 * 2 = 150.
    LevelManager::totalGoals += static_cast<int>(LevelManager::multiplicador() * static_cast<float>(currPoints) *
                                                 static_cast<float>(circleScript::multiplicator + 1));
    const std::optional<int> code = areaCode(currPoints);
    if (!code || !DataSaver::instance) return;
    std::vector<int>& last = DataSaver::instance->lastGoalPoints;
    last.push_back(*code);
    // The new code joined at the back, so dropping the front one keeps the list's length.
    if (!last.empty()) last.erase(last.begin());
}

} // namespace tc
