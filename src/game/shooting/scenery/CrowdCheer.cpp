/*
 * Answers a goal from GoalDetermine with one burst of each particle system and a spell of faster
 * flip-books.
 */
#include "game/shooting/scenery/CrowdCheer.h"

#include "engine/render/ParticleSystem.h"
#include "game/shooting/judge/GoalDetermine.h"
#include "game/shooting/scenery/animacion_crowd.h"

namespace tc {

void CrowdCheer::onEnable() {
    GoalDetermine::EventFinishShoot.subscribe(whileEnabled(), [this](bool isGoal, Area) {
        if (isGoal && !cheering_.running()) cheering_ = startRoutine(cheer());
    });
}

Routine CrowdCheer::cheer() {
    constexpr float kHaste = 2;
    constexpr float kSeconds = 1.8F;
    for (const auto& burst : bursts) burst->play();
    // A book's speed is its seconds per texture, so dividing quickens it: 0.1 becomes 0.05 for 1.8
    // seconds.
    for (const auto& book : books) book->speed /= kHaste;
    co_await seconds(kSeconds);
    for (const auto& book : books) book->speed *= kHaste;
}

} // namespace tc
