// The two kinds of failure. A fault in one hook is logged and play goes on; a fatal error ends the program.
#pragma once

#include <stdexcept>

namespace tc {

/// Something the game cannot run without. Its text is one line, meant for whoever started the program.
class FatalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

void reportFault(const char* where, const std::exception& fault);

/// Faults since the program began. Each one is a bug, so tests insist on none.
int faultCount();

/// Runs game code on the engine's behalf, so that one broken hook does not take the frame with it.
template <class Action> void shielded(const char* where, Action&& action) {
    try {
        action();
    } catch (const FatalError&) {
        throw;
    } catch (const std::exception& fault) {
        reportFault(where, fault);
    }
}

} // namespace tc
