#pragma once

#include "protocol/BackendCalls.h"

#include <stdexcept>

namespace tc {

/// Ends a call with an error for the caller, and undoes whatever it has written.
class Refusal : public std::runtime_error {
public:
    Refusal(BackendError::Code reason, const std::string& report) : runtime_error(report), code(reason) {}

    BackendError::Code code;
};

inline void require(bool condition, BackendError::Code reason, const char* report) {
    if (!condition) throw Refusal{reason, report};
}

} // namespace tc
