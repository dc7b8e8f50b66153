// How the server's calls are answered: exactly one of the two callbacks runs, on a later frame. Either may be empty.
#pragma once

#include "protocol/BackendCalls.h"

#include <functional>

namespace tc {

template <class Answer> using OnAnswer = std::function<void(const Answer&)>;
using OnDone = std::function<void()>;
using OnError = std::function<void(const BackendError&)>;

/// The usual `OnError`.
void logBackendError(const BackendError& error);

} // namespace tc
