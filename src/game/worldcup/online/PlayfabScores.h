// What an online match pays: the cup's coins to the winner, and its season points to his country on the backend.
#pragma once

namespace tc {

struct PlayfabScores {
    /// Season points, or -1 while the backend has not told them.
    static int CurrentScore();
    /// The current cup's coins, saved at once, and its points for the player and his country.
    static void WinMatch();
    /// The computer rival's country has won the cup's points.
    static void LoseAgainstBot(int rivalTeam);
};

} // namespace tc
