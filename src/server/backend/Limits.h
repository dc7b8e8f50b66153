// How often an address, a name or a player may do what costs the server or the other players. Times are seconds
// of the calendar. Every method may be called from any thread.
#pragma once

#include "server/ServerOptions.h"

#include <map>
#include <mutex>
#include <string>

namespace tc {

/// So many at once, and then one each `interval`.
class Pace {
public:
    Pace(double interval, double atOnce) : interval_(interval), atOnce_(atOnce) {}

    /// 0 if one more may go now, and it is counted; else the seconds until it may.
    int take(const std::string& who, std::int64_t now);

private:
    struct Account {
        double left;
        std::int64_t at;
    };

    double interval_;
    double atOnce_;
    std::mutex mutex_;
    std::map<std::string, Account, std::less<>> accounts_;
};

/// Wrong guesses, after the first few of which each further try waits twice as long as the last.
class Guesses {
public:
    explicit Guesses(int free) : free_(free) {}

    /// 0 if a guess may be tried now, else the seconds until it may.
    int wait(const std::string& who, std::int64_t now);
    void wrong(const std::string& who, std::int64_t now);
    void right(const std::string& who);

private:
    struct Record {
        int wrong = 0;
        std::int64_t last = 0;
        std::int64_t until = 0;
    };

    int free_;
    std::mutex mutex_;
    std::map<std::string, Record, std::less<>> records_;
};

/// All the backend's limits, under the names that its calls know.
struct BackendLimits {
    explicit BackendLimits(const ServerLimits& limits)
        : newAccounts(3600.0 / limits.accountsPerHour, limits.accountsPerHour),
          claims(limits.secondsPerMatch, limits.claimsAtOnce), guessesAtName(limits.wrongPasswordsPerName),
          guessesFromAddress(limits.wrongPasswordsPerAddress) {}

    /// By address.
    Pace newAccounts;
    /// By player.
    Pace claims;
    /// By folded name.
    Guesses guessesAtName;
    Guesses guessesFromAddress;
};

} // namespace tc
