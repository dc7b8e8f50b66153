/*
 * Fills the round of 16 from the ranked groups and carries the bracket from one round to the next.
 * A round is a flat list of team keys in which entries 0 and 1 meet, then 2 and 3, and so on.
 * settleRound keeps the winners in that order, so neighbours in the new list are the next ties.
 * cup.phase() selects the list that is read.
 */
#include "game/worldcup/offline/Knockout.h"

#include "engine/core/Random.h"
#include "game/worldcup/offline/GroupStage.h"

#include <algorithm>

namespace tc {

namespace {

/// Group and final place of each entry of the round of 16.
constexpr std::array<std::string_view, 16> kSeats{"C1", "D2", "A1", "B2", "E1", "F2", "G1", "H2",
                                                  "B1", "A2", "D1", "C2", "F1", "E2", "H1", "G2"};
constexpr int kFavouritesRedraws = 3;

} // namespace

void DeterminarOctavos(DataMundial& cup) {
    cup.octavosTeams.clear();
    for (const std::string_view seat : kSeats) {
        // Seat "C1" means group index 2 and the team ranked 1 there, so the ranking has to run
        // before the lookup.
        Group& group = cup.group(seat[0] - 'A');
        DeterminarClasificacion(group);
        cup.octavosTeams.push_back(std::ranges::find(group, seat[1] - '0', &TeamInfo::clasificacion)->key);
    }
}

int playersEntry(const DataMundial& cup) {
    const std::vector<int>& entries = cup.teamsOf(cup.phase());
    const auto found = std::ranges::find(entries, cup.keyPlayer);
    return found == entries.end() ? 0 : static_cast<int>(found - entries.begin());
}

std::optional<int> nextRival(const DataMundial& cup) {
    if (!cup.mundialEmpezado) return std::nullopt;
    // Flipping the lowest bit finds the other side of the tie: entry 4 meets 5, and 5 meets 4.
    if (isKnockout(cup.phase())) return cup.teamsOf(cup.phase()).at(playersEntry(cup) ^ 1);
    if (cup.jornada > kMatchdays) return std::nullopt;
    return groupRival(cup.keyPlayer, cup.jornada);
}

bool firstSideWins(int firstStrength, int secondStrength, Random& random) {
    // For a top side a draw counts as an upset too, so 1 : 1 is drawn again.
    const auto isUpset = [&](MatchScore score) {
        if (firstStrength == kTopStrength) return score.first <= score.second;
        return secondStrength == kTopStrength && score.first >= score.second;
    };
    MatchScore score = simulateMatch(firstStrength, secondStrength, random);
    for (int redraw = 0; redraw < kFavouritesRedraws && isUpset(score); ++redraw)
        score = simulateMatch(firstStrength, secondStrength, random);
    return score.first == score.second ? roundToInt(random.value()) == 1 : score.first > score.second;
}

void settleRound(DataMundial& cup, const TeamTable& teams, bool playerWon, Random& random) {
    const std::vector<int>& entries = cup.teamsOf(cup.phase());
    const int player = playersEntry(cup);

    std::vector<int> winners;
    for (int entry = 0; entry + 1 < std::ssize(entries); entry += 2) {
        const int first = entries[entry];
        const int second = entries[entry + 1];
        // With the player at entry 5, his tie starts at entry 4. If he won, the comparison is
        // false == true, so the second side goes through.
        const bool firstWins = entry / 2 == player / 2
                                   ? (entry == player) == playerWon
                                   : firstSideWins(teams.at(first).dificultadIA, teams.at(second).dificultadIA, random);
        winners.push_back(firstWins ? first : second);
    }

    const CupPhase next = kKnockoutRounds.at(roundIndex(cup.phase()) + 1);
    cup.teamsOf(next) = std::move(winners);
    // Comes last, since the current list and the next round are both found through the old phase.
    cup.setPhase(next);
}

} // namespace tc
