// The national teams. Every list of teams holds keys; names, flags and kits are looked up by key in `GameManager`.
#pragma once

#include "engine/assets/Assets.h"

#include <array>
#include <string>

namespace tc {

inline constexpr int kTeamCount = 32;
inline constexpr int kTopStrength = 3;

constexpr bool isTeamKey(int key) { return key >= 0 && key < kTeamCount; }

struct TeamInfo {
    /// A key of the localization table, and the team's name in analytics.
    std::string name;
    std::string nameAbreviado;
    int key = 0;

    TexturePtr bandera;
    TexturePtr camiseta;
    TexturePtr pantalon;
    TexturePtr calcetines;
    TexturePtr botas;

    // How it stands in its group. The "goals" are sums of match scores, which are points.
    int puntos = 0;
    int clasificacion = 0;
    int partidosGanados = 0;
    int partidosEmpatados = 0;
    int partidosPerdidos = 0;
    int golesFavor = 0;
    int golesContra = 0;

    /// Strength, from 1 to `kTopStrength`.
    int dificultadIA = 0;

    int played() const { return partidosGanados + partidosEmpatados + partidosPerdidos; }
};

using TeamTable = std::array<TeamInfo, kTeamCount>;

} // namespace tc
