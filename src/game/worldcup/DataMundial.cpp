/*
 * Lets code reach the tournament's separately named fields by group, round or phase, through
 * tables of member pointers. Positions in the round and phase tables are converted to and from
 * CupPhase, so their order has to follow that enum.
 */
#include "game/worldcup/DataMundial.h"

#include <algorithm>

namespace tc {

namespace {

using Data = DataMundial;

constexpr std::array kGroups{&Data::A, &Data::B, &Data::C, &Data::D, &Data::E, &Data::F, &Data::G, &Data::H};
constexpr std::array kRounds{&Data::octavosTeams, &Data::cuartosTeams, &Data::semisTeams, &Data::finalTeams};
constexpr std::array kPhaseFlags{&Data::liguilla, &Data::octavos, &Data::cuartos, &Data::semis, &Data::final};

} // namespace

const char* analyticsName(CupPhase phase) {
    constexpr std::array kNames{"Liguilla", "Octavos", "Cuartos", "Semis", "Final", ""};
    return kNames.at(static_cast<std::size_t>(phase));
}

Group& DataMundial::group(int index) { return this->*kGroups.at(index); }
const Group& DataMundial::group(int index) const { return this->*kGroups.at(index); }

// Groups and None have no list: their indexes, -1 and 4, fall outside the table and make at throw.
std::vector<int>& DataMundial::teamsOf(CupPhase round) { return this->*kRounds.at(roundIndex(round)); }
const std::vector<int>& DataMundial::teamsOf(CupPhase round) const { return this->*kRounds.at(roundIndex(round)); }

CupPhase DataMundial::phase() const {
    const auto* set = std::ranges::find_if(kPhaseFlags, [this](auto flag) { return this->*flag; });
    // With no flag set the search stops at the end, position 5, which is None.
    return static_cast<CupPhase>(set - kPhaseFlags.begin());
}

void DataMundial::setPhase(CupPhase phase) {
    // Sets the one matching flag and clears the others. None equals no position from 0 to 4, so it
    // clears all five.
    for (int index = 0; const auto flag : kPhaseFlags) this->*flag = static_cast<CupPhase>(index++) == phase;
}

bool DataMundial::owns(int key) const { return std::ranges::find(paisesComprados, key) != paisesComprados.end(); }

} // namespace tc
