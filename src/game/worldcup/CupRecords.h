// The World Cup's records as the JSON that is kept in the preferences.
#pragma once

#include "game/worldcup/DataMundial.h"

#include <optional>

namespace tc {

std::string toJson(const DataMundial& cup);
std::string toJson(const DatosTemporalesPartido& match);

// A field that the text lacks keeps its initial value. Nothing is read from a text that is damaged,
// or whose keys and lists do not fit a World Cup.
std::optional<DataMundial> readDataMundial(std::string_view json);
std::optional<DatosTemporalesPartido> readMatchRecord(std::string_view json);

/// A record with no World Cup under way, and whichever of the player's teams can still be made out in `damaged`.
DataMundial salvageDataMundial(std::string_view damaged);

} // namespace tc
