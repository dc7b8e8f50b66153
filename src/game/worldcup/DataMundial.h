// The two records of the World Cup that outlast a run: the tournament, and the match that is being played.
#pragma once

#include "game/worldcup/TeamInfo.h"

#include <vector>

namespace tc {

inline constexpr int kGroupCount = 8;
inline constexpr int kGroupSize = 4;
inline constexpr int kMatchdays = 3;
inline constexpr int kMatchesPerGroup = 6;
inline constexpr int kGroupMatches = kGroupCount * kMatchesPerGroup;
/// For each side.
inline constexpr int kKicksPerMatch = 5;

/// In the order of the draw, which never changes: group g holds the keys 4g to 4g + 3.
using Group = std::vector<TeamInfo>;

enum class CupPhase { Groups, RoundOf16, QuarterFinals, SemiFinals, Final, None };

inline constexpr std::array kKnockoutRounds{CupPhase::RoundOf16, CupPhase::QuarterFinals, CupPhase::SemiFinals,
                                            CupPhase::Final};

/// 0 for the round of 16, up to 3 for the final.
constexpr int roundIndex(CupPhase round) { return static_cast<int>(round) - 1; }
constexpr int teamsIn(CupPhase round) { return 16 >> roundIndex(round); }
constexpr bool isKnockout(CupPhase phase) { return phase != CupPhase::Groups && phase != CupPhase::None; }

/// What analytics call a phase.
const char* analyticsName(CupPhase phase);

struct DataMundial {
    Group A, B, C, D, E, F, G, H;
    /// Six for each group, such as "250 - 100"; empty until played.
    std::vector<std::string> PlayerGroupResults = std::vector<std::string>(kGroupMatches);

    // Team keys in bracket order: entries 2m and 2m + 1 meet, and the winner is entry m of the next list.
    std::vector<int> octavosTeams;
    std::vector<int> cuartosTeams;
    std::vector<int> semisTeams;
    std::vector<int> finalTeams;

    bool liguilla = false;
    /// The player's next matchday, from 1; 4 once all three are played.
    int jornada = 0;
    bool octavos = false;
    bool cuartos = false;
    bool semis = false;
    bool final = false;
    bool finish = false;

    int keyPlayer = 0;
    bool mundialEmpezado = false;
    /// The teams that the player owns, in the order he got them.
    std::vector<int> paisesComprados;
    /// -1 while he has no online team.
    int keyPlayerOnline = -1;

    /// A is 0.
    Group& group(int index);
    const Group& group(int index) const;
    std::vector<int>& teamsOf(CupPhase round);
    const std::vector<int>& teamsOf(CupPhase round) const;

    /// That of the first flag that is set.
    CupPhase phase() const;
    void setPhase(CupPhase phase);

    bool owns(int key) const;
};

/// An offline match as it stood at its last change of turn.
struct DatosTemporalesPartido {
    bool seHaIdoDespuesDePerder = false;
    int puntuacionPlayer = 0;
    int puntuacionRival = 0;
    /// Kicks left.
    int tirosPlayer = 0;
    int tirosRival = 0;
    int rival = 0;
    /// The knockout match was level after its kicks and goes on one kick a side. Stored only while it is true.
    bool prorroga = false;
};

/// A match that was played out is stored with no kicks left on either side; one that was given up keeps the rival's
/// last kick, which tells the two apart when the game is opened again.
inline bool givenUp(const DatosTemporalesPartido& match) {
    return match.seHaIdoDespuesDePerder && match.tirosRival > match.tirosPlayer;
}

} // namespace tc
