/*
 * Reads a UTC time with `strptime`, insisting that nothing follows it, and converts it with
 * `timegm`, whatever the local time zone.
 */
#include "app/UtcFlag.h"

#include "engine/core/Fault.h"

#include <ctime>

namespace tc {

std::int64_t parseUtcFlag(const std::string& flag, const std::string& text) {
    std::tm parts{};
    const char* end = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%SZ", &parts);
    if (!end || *end != '\0') throw FatalError{flag + ": \"" + text + "\" is not a time such as 2030-01-01T12:00:00Z"};
    return timegm(&parts);
}

} // namespace tc
