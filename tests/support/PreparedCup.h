// Lets a test start in the middle of a World Cup.
#pragma once

#include "engine/core/Random.h"
#include "game/worldcup/offline/GroupStage.h"
#include "game/worldcup/offline/Knockout.h"

namespace tc {

/// Nameless teams of every strength.
inline TeamTable plainTeams() {
    TeamTable teams;
    for (int key = 0; TeamInfo & team : teams) {
        team.key = key++;
        team.dificultadIA = 1 + team.key % kTopStrength;
    }
    return teams;
}

/// Before its first match. The player owns his team, and no other.
inline DataMundial newCup(int keyPlayer) {
    DataMundial cup;
    for (const TeamInfo& team : plainTeams()) cup.group(groupOf(team.key)).push_back(team);
    cup.keyPlayer = keyPlayer;
    cup.paisesComprados = {keyPlayer};
    startTournament(cup);
    return cup;
}

/// The player has won every match before this knockout round.
inline DataMundial cupAt(CupPhase round, int keyPlayer) {
    Random random{1};
    DataMundial cup = newCup(keyPlayer);
    while (cup.jornada <= kMatchdays) playMatchday(cup, cup.jornada++, {300, 100}, random);
    DeterminarOctavos(cup);
    cup.setPhase(CupPhase::RoundOf16);
    while (cup.phase() != round) settleRound(cup, plainTeams(), true, random);
    return cup;
}

} // namespace tc
