#pragma once

#include "platform/nrbf/Graph.h"

namespace tc::nrbf {

/// The root and all that it leads to, breadth first. Of the primitives it writes those that the game's records
/// have: booleans, 32-bit integers and single-precision numbers. Any other is a `FormatError`.
std::string write(const Graph& graph);

} // namespace tc::nrbf
