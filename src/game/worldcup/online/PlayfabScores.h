// The season's points: what an online match pays (the cup's coins to the winner, and its points to his country on
// the backend), and the three gifts that the season's points unlock.
#pragma once

#include "game/backend/CurrencyRewards.h"

#include <array>
#include <string_view>

namespace tc {

struct PlayfabScores {
    static constexpr std::array<int, 3> kGiftPoints{100, 500, 1000};
    static constexpr std::string_view kGiftsKey = "PremiosTemporada";
    static const std::array<CurrencyRewards, 3> PremiosPorPuntos;

    /// Season points, or -1 while they are not known.
    inline static int CurrentScore = -1;
    /// Gifts claimed this season; -1 until read from the preferences.
    inline static int PremiosDadosEnEstaTemporada = -1;

    /// The current cup's coins, saved at once, and its points for the player and his country.
    static void WinMatch();
    /// The computer rival's country has won the cup's points.
    static void LoseAgainstBot(int rivalTeam);

    /// Tells the backend the player's online team for this season.
    static void SelectedCoutryToPlayfab();
    /// Lists the player on this season's board, with no points yet.
    static void ShowUpOnLeaderboard();
    /// From the statistics of the login, once they are there.
    static void GetPointsOnceAfterLogin();
    /// The season points that the next gift asks, or -1 once all three are claimed.
    static int GetPuntosParaSiguientePremio();
    static void AvanzarAlSiguienteRegalo();
    /// The next gift, if its points are reached: paid and saved. Null when there is none to claim.
    static const CurrencyRewards* ClaimGift();
};

} // namespace tc
