// The rules of the knockout rounds, as plain functions over the tournament's record.
#pragma once

#include "game/worldcup/DataMundial.h"

#include <optional>

namespace tc {

class Random;

/// Ranks the groups, and seats their winners and runners-up in the round of 16.
void DeterminarOctavos(DataMundial& cup);

/// The player's place in the current round's list; 0 when he is not in it.
int playersEntry(const DataMundial& cup);
/// Whom the player meets next, in any phase. Nobody outside a World Cup, and between the groups and the round of 16.
std::optional<int> nextRival(const DataMundial& cup);

/// A simulated tie. A team of the top strength gets up to three more tries at winning it.
bool firstSideWins(int firstStrength, int secondStrength, Random& random);

/// Decides every tie of the current round, which is not the final, and moves on to the next round.
void settleRound(DataMundial& cup, const TeamTable& teams, bool playerWon, Random& random);

} // namespace tc
