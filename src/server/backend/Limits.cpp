/*
 * Keeps two kinds of limit in memory, each in a map behind its object's mutex. A pace is an
 * allowance that refills with time and is spent by each admitted call; a guess record counts
 * failures and holds the time until which the next try must wait. Nothing runs in the background:
 * the caller passes `now`, and elapsed time is worked out at the next call.
 */
#include "server/backend/Limits.h"

#include <algorithm>
#include <cmath>

namespace tc {

namespace {

/// Past this many remembered, those that have nothing left to wait for are forgotten.
constexpr std::size_t kRemembered = 100'000;
/// Wrong guesses older than this are forgiven.
constexpr std::int64_t kForgiveSeconds = 24 * 60 * 60;
constexpr std::int64_t kLongestWait = 15 * 60;

template <class Records, class Settled> void forgetSettled(Records& records, Settled settled) {
    if (records.size() < kRemembered) return;
    std::erase_if(records, [&](const auto& each) { return settled(each.second); });
}

} // namespace

int Pace::take(const std::string& who, std::int64_t now) {
    const std::scoped_lock lock{mutex_};
    const auto refilled = [&](const Account& account) {
        return std::min(atOnce_, account.left + static_cast<double>(now - account.at) / interval_);
    };
    // Forgetting a full account loses nothing, since a new one starts full too.
    forgetSettled(accounts_, [&](const Account& account) { return refilled(account) >= atOnce_; });
    auto [found, fresh] = accounts_.try_emplace(who, Account{atOnce_, now});
    Account& account = found->second;
    account = {refilled(account), now};
    // With 0.25 left and an interval of 10 seconds, 0.75 * 10 = 7.5 rounds up to 8. A refusal
    // spends nothing.
    if (account.left < 1) return std::max(1, static_cast<int>(std::ceil((1 - account.left) * interval_)));
    account.left -= 1;
    return 0;
}

int Guesses::wait(const std::string& who, std::int64_t now) {
    const std::scoped_lock lock{mutex_};
    const auto found = records_.find(who);
    if (found == records_.end() || found->second.until <= now) return 0;
    return static_cast<int>(found->second.until - now);
}

void Guesses::wrong(const std::string& who, std::int64_t now) {
    const std::scoped_lock lock{mutex_};
    forgetSettled(records_, [&](const Record& record) { return now - record.last > kForgiveSeconds; });
    Record& record = records_[who];
    if (now - record.last > kForgiveSeconds) record = {};
    record.last = now;
    const int over = ++record.wrong - free_;
    // With 5 free, the fifth wrong guess costs 1 second, the sixth 2, and the fifteenth 1024, cut
    // to 900.
    if (over >= 0) record.until = now + std::min<std::int64_t>(kLongestWait, std::int64_t{1} << std::min(over, 20));
}

void Guesses::right(const std::string& who) {
    const std::scoped_lock lock{mutex_};
    records_.erase(who);
}

} // namespace tc
