/*
 * Counts both sides' shots, marks each as scored or missed, and opens the panel for the result
 * once both sides are through. A draw clears the counts and markers for another set, while a
 * decided match sets gameDone.
 */
#include "game/career/tournament/P1VSP2.h"

#include "engine/animation/Animation.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "game/career/LevelManager.h"
#include "game/career/LevelTable.h"
#include "game/career/tournament/TournamentScript.h"

namespace tc {

void P1VSP2::P1Shoot(bool goal) {
    if (p1Shoots >= kShots) return;
    mark(*P1Goals.at(p1Shoots++), goal);
    p1gols += goal ? 1 : 0;
    CheckVictory();
}

void P1VSP2::P2Shoot() {
    if (p2Shoots >= kShots) return;
    // The count starts at -1, so the first call only raises it to 0. ClearInfor sets 0 instead, so
    // in a replay the first call already shoots.
    if (p2Shoots >= 0) {
        const bool goal = rng().range(0, 100) < chances;
        mark(*P2Goals.at(p2Shoots), goal);
        p2gols += goal ? 1 : 0;
    }
    ++p2Shoots;
    CheckVictory();
}

void P1VSP2::mark(Image& marker, bool goal) const {
    marker.sprite = Balls.at(goal ? kScored : kMissed);
    marker.object().require<Animation>().play();
}

void P1VSP2::CheckVictory() {
    // Both sides take their full five, so a lead that can't be caught up doesn't end the match
    // early.
    if (p1Shoots < kShots || p2Shoots < kShots) return;
    if (p1gols == p2gols) return ClearInfor();

    // The panels lead on from here, and not the level's own ending.
    LevelManager::gameDone = true;
    if (p1gols < p2gols) {
        YouLose->setActive(true);
    } else if (TableTournament->PhaseNumber() < Bracket::kFinal) {
        Continue->setActive(true);
    } else {
        Reward->setActive(true);
        lvlManager->trophyInt = kMaxStars;
    }
}

void P1VSP2::ClearInfor() {
    p1Shoots = p2Shoots = p1gols = p2gols = 0;
    for (const Markers& side : {P1Goals, P2Goals}) {
        for (const Ref<Image>& marker : side) marker->sprite = Balls[kNotTaken];
    }
    LevelManager::gameDone = false;
}

} // namespace tc
