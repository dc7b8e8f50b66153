/*
 * Plays the group stage: it finds the player's match, simulates the others and ranks the groups. A
 * match is known by its slot, which is its group's index times `kMatchesPerGroup` plus its place
 * in `kSchedule`. Each result passes through `enterResult`, which updates both teams and stores
 * the score as text. The sums only grow, so `playMatchday` must run once per matchday, on tables
 * that were cleared beforehand.
 */
#include "game/worldcup/offline/GroupStage.h"

#include "engine/core/Random.h"

#include <fmt/core.h>

#include <algorithm>
#include <tuple>

namespace tc {

namespace {

constexpr int kBigGoal = 150;
constexpr int kSmallGoal = 25;
constexpr int kHighestSimulatedScore = 500;
constexpr int kPointsForWin = 3;
constexpr int kPlacesThatQualify = 2;

// Matchday 1 starts at match 0 and matchday 2 at match 2. Values outside the range are pulled to
// the nearest matchday, so 0 counts as 1.
int firstMatchOf(int matchday) { return 2 * (std::clamp(matchday, 1, kMatchdays) - 1); }

void countResult(TeamInfo& team, MatchScore score) {
    team.golesFavor += score.first;
    team.golesContra += score.second;
    if (score.first > score.second) {
        ++team.partidosGanados;
        team.puntos += kPointsForWin;
    } else if (score.first == score.second) {
        ++team.partidosEmpatados;
        ++team.puntos;
    } else {
        ++team.partidosPerdidos;
    }
}

void enterResult(DataMundial& cup, int slot, MatchScore score) {
    Group& group = cup.group(slot / kMatchesPerGroup);
    const Pairing sides = kSchedule.at(slot % kMatchesPerGroup);
    countResult(group.at(sides.first), score);
    // The second team counts the same match from its own side, so 300 - 150 reaches it as 150 -
    // 300.
    countResult(group.at(sides.second), score.reversed());
    cup.PlayerGroupResults.at(slot) = fmt::format("{} - {}", score.first, score.second);
}

void SimularGrupo(DataMundial& cup, int index, int matchday, Random& random) {
    const Group& group = cup.group(index);
    for (const int match : {firstMatchOf(matchday), firstMatchOf(matchday) + 1}) {
        const int first = group.at(kSchedule.at(match).first).dificultadIA;
        const int second = group.at(kSchedule.at(match).second).dificultadIA;
        // In the group's last match the later team's score is drawn first.
        const bool last = match == kMatchesPerGroup - 1;
        const MatchScore score =
            last ? simulateMatch(second, first, random).reversed() : simulateMatch(first, second, random);
        enterResult(cup, index * kMatchesPerGroup + match, score);
    }
}

void SimularOtroPartidoGrupoJugador(DataMundial& cup, int playersSlot, Random& random) {
    // A matchday's two matches fill an even slot and the odd one after it, so flipping the lowest
    // bit finds the other: 2 gives 3, and 3 gives 2.
    const int slot = playersSlot ^ 1;
    const Group& group = cup.group(slot / kMatchesPerGroup);
    const auto [first, second] = kSchedule.at(slot % kMatchesPerGroup);
    enterResult(cup, slot, simulateMatch(group.at(first).dificultadIA, group.at(second).dificultadIA, random));
}

} // namespace

int matchSlot(int key, int matchday) {
    const int match = firstMatchOf(matchday);
    // A team plays in one of the matchday's two matches, so if the first does not have it, the
    // second must.
    return groupOf(key) * kMatchesPerGroup + (kSchedule.at(match).has(key % kGroupSize) ? match : match + 1);
}

int groupRival(int key, int matchday) {
    const auto [first, second] = kSchedule.at(matchSlot(key, matchday) % kMatchesPerGroup);
    return groupOf(key) * kGroupSize + (key % kGroupSize == first ? second : first);
}

MatchScore simulateMatch(int firstStrength, int secondStrength, Random& random) {
    // The order of the four draws matters: changing it would give other scores for the same random
    // sequence.
    int first = kBigGoal * random.range(0, firstStrength + 1);
    int second = kBigGoal * random.range(0, secondStrength + 1);
    first += kSmallGoal * random.range(-1, firstStrength + 1);
    second += kSmallGoal * random.range(-1, secondStrength + 1);
    // No big goals and a small draw of -1 make -25, which becomes 0. Three of each make 525, which
    // is cut to 500.
    return {std::clamp(first, 0, kHighestSimulatedScore), std::clamp(second, 0, kHighestSimulatedScore)};
}

void startTournament(DataMundial& cup) {
    cup.PlayerGroupResults.assign(kGroupMatches, {});
    // Gives each round its full length in advance. The zeros mark nothing, since 0 is also a real
    // team's key.
    for (const CupPhase round : kKnockoutRounds) cup.teamsOf(round).assign(teamsIn(round), 0);
    cup.setPhase(CupPhase::Groups);
    cup.jornada = 1;
    cup.finish = false;
    cup.mundialEmpezado = true;
}

void playMatchday(DataMundial& cup, int matchday, MatchScore played, Random& random) {
    for (int index = 0; index < kGroupCount; ++index) {
        if (index != groupOf(cup.keyPlayer)) SimularGrupo(cup, index, matchday, random);
    }
    const int slot = matchSlot(cup.keyPlayer, matchday);
    // Turns the player's score into the pairing's order, which relies on `kSchedule` naming the
    // lower place first. If key 5 beats key 4 by 300 to 150, the result is entered as 150 - 300.
    const bool namedFirst = cup.keyPlayer < groupRival(cup.keyPlayer, matchday);
    enterResult(cup, slot, namedFirst ? played : played.reversed());
    SimularOtroPartidoGrupoJugador(cup, slot, random);

    // Ranking waits until every match is entered, as a place depends on the whole group's results.
    for (int index = 0; index < kGroupCount; ++index) DeterminarClasificacion(cup.group(index));
}

void DeterminarClasificacion(Group& group) {
    const auto merit = [](const TeamInfo& team) {
        // Points decide first, then goal difference, then the lower key. Keys differ, so no two
        // teams can share a place.
        return std::tuple{team.puntos, team.golesFavor - team.golesContra, -team.key};
    };
    for (TeamInfo& team : group) {
        // A place is one more than the number of better teams. The group itself is not sorted,
        // because other methods find a team at `key % kGroupSize`.
        const auto above =
            std::ranges::count_if(group, [&](const TeamInfo& other) { return merit(other) > merit(team); });
        team.clasificacion = 1 + static_cast<int>(above);
    }
}

bool qualifies(const DataMundial& cup, int key) {
    // Needs a ranked group: an unranked team's place is 0, which would pass this test.
    return cup.group(groupOf(key)).at(key % kGroupSize).clasificacion <= kPlacesThatQualify;
}

void ResetGroupData(DataMundial& cup) {
    cup.jornada = 1;
    for (int index = 0; index < kGroupCount; ++index) {
        for (TeamInfo& team : cup.group(index)) {
            team.puntos = team.golesFavor = team.golesContra = 0;
            team.partidosGanados = team.partidosEmpatados = team.partidosPerdidos = 0;
        }
    }
}

} // namespace tc
