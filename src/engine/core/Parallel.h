// Work that splits into independent pieces, spread over the machine's cores for the length of one call.
#pragma once

#include <cstddef>
#include <functional>

namespace tc {

/// Calls `work` once for each index below `count`, on several threads at once, the caller's among them, and
/// returns when every call has. The calls must not share anything that they change.
void inParallel(std::size_t count, const std::function<void(std::size_t)>& work);

} // namespace tc
