#pragma once

namespace tc {

/// How a service of our own behaves, so that the game's handling of bad days can be tried out.
enum class ServiceMode {
    Works,
    Fails,  ///< Answers every request with a failure.
    Stalls, ///< Never answers.
};

} // namespace tc
