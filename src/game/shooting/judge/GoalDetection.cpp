/*
 * Switches the net walls on when the ball enters the trigger and counts the entry; RestartLevel,
 * which does nothing while the object is inactive, undoes both.
 */
#include "game/shooting/judge/GoalDetection.h"

#include "engine/physics/Collider.h"
#include "game/shooting/Field.h"

namespace tc {

void GoalDetection::RestartLevel() {
    if (!object().activeInHierarchy()) return;
    DisableWalls();
    numGoals = 0;
}

void GoalDetection::DisableWalls() const {
    for (const auto& wall : netWalls) wall->setActive(false);
}

void GoalDetection::onTriggerEnter(Collider& other) {
    if (other.object().tag != tags::kBall) return;
    ++numGoals;
    for (const auto& wall : netWalls) wall->setActive(true);
}

} // namespace tc
