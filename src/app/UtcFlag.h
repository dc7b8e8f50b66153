#pragma once

#include <cstdint>
#include <string>

namespace tc {

/// Seconds since 1970 for a time such as 2030-01-01T12:00:00Z. Anything else is a `FatalError` that names the flag.
std::int64_t parseUtcFlag(const std::string& flag, const std::string& text);

} // namespace tc
