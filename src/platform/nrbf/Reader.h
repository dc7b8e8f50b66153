#pragma once

#include "platform/nrbf/Graph.h"

#include <functional>

namespace tc::nrbf {

/// A stream may leave out the types of a class's members. Then only its reader can know which are primitives.
using MemberTypes = std::function<Type(std::string_view className, std::string_view member)>;

/// Takes any bytes in bounded time and memory. What is not a whole graph, or is far larger or deeper
/// than any save file, is a `FormatError`. Every reference in the answer leads to an object.
Graph read(std::string_view bytes, const MemberTypes& knownTypes = nullptr);

} // namespace tc::nrbf
