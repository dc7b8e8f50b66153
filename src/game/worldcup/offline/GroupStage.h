// The rules of the group stage, as plain functions over the tournament's record.
#pragma once

#include "game/worldcup/DataMundial.h"

namespace tc {

class Random;

/// In points, as a match counts them.
struct MatchScore {
    int first = 0;
    int second = 0;

    MatchScore reversed() const { return {second, first}; }
};

/// Two places in a group's list, the earlier first.
struct Pairing {
    int first;
    int second;

    bool has(int place) const { return place == first || place == second; }
};

/// A group's six matches, two to a matchday.
inline constexpr std::array<Pairing, kMatchesPerGroup> kSchedule{{{0, 1}, {2, 3}, {0, 2}, {1, 3}, {0, 3}, {1, 2}}};

constexpr int groupOf(int key) { return key / kGroupSize; }

/// Which of the 48 matches the team plays on a matchday; after the last matchday, the one it played then.
int matchSlot(int key, int matchday);
int groupRival(int key, int matchday);

/// Each side's score depends only on its own strength.
MatchScore simulateMatch(int firstStrength, int secondStrength, Random& random);

/// Empties the results and the bracket, and opens the first matchday.
void startTournament(DataMundial& cup);
/// Enters the player's match of a matchday, with his score first, and simulates all the others.
void playMatchday(DataMundial& cup, int matchday, MatchScore played, Random& random);
/// Ranks by points, then by score difference, then by key. The list keeps its order.
void DeterminarClasificacion(Group& group);
/// Whether the team is in the first two of its group, as last ranked.
bool qualifies(const DataMundial& cup, int key);
/// Back to the first matchday, with every table at zero.
void ResetGroupData(DataMundial& cup);

} // namespace tc
