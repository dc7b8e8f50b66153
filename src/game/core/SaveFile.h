// The save file: one `SaveClass` as an NRBF graph.
#pragma once

#include "game/core/PlayerState.h"

#include <string>

namespace tc {

inline constexpr std::string_view kSaveFileName = "guardado.octo";
/// A real one has a few kilobytes.
inline constexpr std::size_t kMostSaveBytes = std::size_t{4} << 20U;

std::string encodeSave(const SaveClass& record);

/// What the record leaves out keeps a new game's value. Nothing is mended: see `repairState`.
/// Anything but such a record is an `nrbf::FormatError`.
SaveClass decodeSave(std::string_view bytes);

} // namespace tc
