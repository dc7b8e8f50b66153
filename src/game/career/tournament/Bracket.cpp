#include "game/career/tournament/Bracket.h"

#include "engine/core/Random.h"

namespace tc {

namespace {

/// Which side wins a match between two of the computer's entrants. A draw is replayed twice, and then goes to the
/// first.
int simulateMatch(Random& random) {
    constexpr int kScores = 20;
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int first = random.range(0, kScores);
        const int second = random.range(0, kScores);
        if (first != second) return first < second ? 1 : 0;
    }
    return 0;
}

} // namespace

Bracket drawBracket(std::vector<std::string> entrants, const std::string& player, Random& random) {
    Bracket bracket;
    bracket.playerSlot = random.range(0, Bracket::kEntrants - 1);
    entrants.at(bracket.playerSlot) = player;
    bracket.names[0] = std::move(entrants);
    return bracket;
}

void Bracket::advance(Random& random) {
    if (finished()) return;
    const std::vector<std::string>& playing = names.at(round);
    for (int match = 0; 2 * match < std::ssize(playing); ++match) {
        const int winner = match == playerSlot / 2 ? playerSlot : 2 * match + simulateMatch(random);
        names.at(round + 1).push_back(playing.at(winner));
    }
    playerSlot /= 2;
    ++round;
}

} // namespace tc
