// A knockout cup of eight. In each round the slots 2m and 2m + 1 meet, and the winner takes slot m of the next.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace tc {

class Random;

struct Bracket {
    static constexpr int kEntrants = 8;
    static constexpr int kFinal = 2;

    /// By round and slot. The rounds that have not been reached are empty; the last holds the cup's winner.
    std::array<std::vector<std::string>, kFinal + 2> names;
    /// 0 the quarter-finals, 1 the semi-finals, 2 the final, 3 finished.
    int round = 0;
    int playerSlot = 0;

    bool finished() const { return round > kFinal; }
    /// Until the cup is finished.
    const std::string& rival() const { return names.at(round).at(playerSlot ^ 1); }
    /// Sends the player through, and draws the winners of the other matches.
    void advance(Random& random);
};

/// Gives the player the place of one of the first seven entrants.
Bracket drawBracket(std::vector<std::string> entrants, const std::string& player, Random& random);

} // namespace tc
