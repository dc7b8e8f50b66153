#pragma once

#include "protocol/BackendCalls.h"

#include <stdexcept>

namespace tc {

/// Ends a call with an error for the caller, and undoes whatever it has written.
class Refusal : public std::runtime_error {
public:
    Refusal(BackendError::Code reason, const std::string& report, int wait = 0)
        : runtime_error(report), code(reason), retryAfter(wait) {}

    BackendError::Code code;
    /// Seconds after which a call that was too many may be tried again.
    int retryAfter;
};

inline void require(bool condition, BackendError::Code reason, const char* report) {
    if (!condition) throw Refusal{reason, report};
}

/// For a limit's answer: the seconds to wait, or 0 to go on.
inline void requireNoWait(int seconds, const char* report) {
    if (seconds > 0) throw Refusal{BackendError::kUnavailable, report, seconds};
}

} // namespace tc
