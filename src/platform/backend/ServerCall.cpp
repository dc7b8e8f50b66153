/*
 * Judges what the server sent. `expect` parses a successful response and passes it to the
 * `isPlausible` for its type; a response that fails on the way goes to `errorOf`, which turns it
 * into a code and a report. The small checks at the top serve the checks of whole answers, so a
 * limit changed there applies to logins and leaderboards alike.
 */
#include "platform/backend/ServerCall.h"

#include "engine/core/Log.h"
#include "protocol/Names.h"

#include <algorithm>

namespace tc {

namespace {

/// Seasons and places stay below this, so the game can count on from them.
constexpr int kLargestOrdinal = 1'000'000'000;
/// The end of the year 9999.
constexpr std::int64_t kLatestTime = 253'402'300'799;
constexpr std::size_t kLongestReport = 200;

bool isOrdinal(int number) { return number >= 0 && number < kLargestOrdinal; }
bool isNameOrEmpty(const std::string& name) { return name.empty() || isValidName(name); }

bool arePlausible(const std::vector<Statistic>& statistics) {
    return std::ranges::all_of(statistics, [](const Statistic& each) {
        // A version of 999,999,999 passes and 1,000,000,000 does not. The country statistic has an
        // upper bound as well, and `kCountryCount` itself still passes.
        return each.value >= 0 && isOrdinal(each.version) &&
               (each.name != kCountryStatistic || each.value <= kCountryCount);
    });
}

} // namespace

void logBackendError(const BackendError& error) { log::warning("Backend error {}: {}", error.code, error.report); }

BackendError errorOf(const HttpResponse& response) {
    if (response.failure == HttpResponse::Failure::Insecure) return {BackendError::kInsecure, response.error};
    if (response.failure == HttpResponse::Failure::Transport) return {BackendError::kUnreachable, response.error};

    // A successful status gets here when its body did not parse or was implausible. That body is
    // not read as an error, so the result is `kBadAnswer`.
    std::optional<BackendError> error = response.ok() ? std::nullopt : fromJson<BackendError>(response.body);
    if (!error) return {BackendError::kBadAnswer, fmt::format("The answer (HTTP {}) makes no sense", response.status)};
    // `min` keeps a report shorter than the limit from being padded with zeros.
    error->report.resize(std::min(error->report.size(), kLongestReport));
    // This works on bytes: a line break becomes one '?', a two-byte UTF-8 letter two. It holds
    // whether `char` is signed or not, since bytes from 128 up are then either below ' ' or above
    // '~'.
    std::ranges::replace_if(
        error->report, [](char each) { return each < ' ' || each > '~'; }, '?');
    return *error;
}

bool isPlausible(const LoginResult& login) {
    return isValidName(login.playerId) && isValidSecret(login.sessionToken) && isNameOrEmpty(login.displayName) &&
           arePlausible(login.statistics) && arePlausible(login.profileStatistics);
}

bool isPlausible(const Leaderboard& board) {
    const auto plausible = [](const LeaderboardEntry& each) {
        return isOrdinal(each.position) && isNameOrEmpty(each.displayName) && arePlausible(each.statistics);
    };
    // The number of entries is tested before the entries, so an overlong board is refused without
    // going through them.
    return isOrdinal(board.version) && board.nextReset >= 0 && board.nextReset <= kLatestTime &&
           board.entries.size() <= kMaxLeaderboardEntries && std::ranges::all_of(board.entries, plausible);
}

bool isPlausible(const SocialSession& session) { return isValidName(session.userId) && isValidSecret(session.token); }
bool isPlausible(const SocialProfile& profile) { return isValidName(profile.id) && isValidName(profile.firstName); }

// Adapts a callback without arguments to `expect`. An empty `onDone` has to be caught inside the
// lambda, because the lambda that wraps it is not empty itself.
HttpClient::OnResponse expectDone(OnDone onDone, OnError onError) {
    const auto acknowledged = [onDone = std::move(onDone)](Acknowledged) {
        if (onDone) onDone();
    };
    return expect<Acknowledged>(acknowledged, std::move(onError));
}

} // namespace tc
