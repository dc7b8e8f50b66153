/*
 * Keeps a moment as a count of 100-nanosecond ticks from the start of year 1, and converts it to
 * and from Unix seconds, calendar fields and decimal text. Sums clamp in `operator+` and
 * `fromBinary` refuses counts past the last tick, so `ticks_` stays between 0 and `kLastTick`.
 * `ToDateTime` checks its fields first, then comes in through `fromUnix`.
 */
#include "game/core/DateTime.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>

namespace tc {

namespace {

namespace chrono = std::chrono;

constexpr std::int64_t kTicksPerSecond = 10'000'000;
constexpr std::int64_t kSecondsBefore1970 = 62'135'596'800;
constexpr std::int64_t kCalendarSeconds = 315'537'897'600;
constexpr std::int64_t kLastTick = kCalendarSeconds * kTicksPerSecond - 1;
constexpr std::uint64_t kLocalMark = std::uint64_t{1} << 63U;
constexpr std::uint64_t kTickBits = (std::uint64_t{1} << 62U) - 1;
constexpr DateTime kNoTime{};

DateTime unixEpoch() { return kNoTime + static_cast<double>(kSecondsBefore1970); }

} // namespace

DateTime DateTime::fromUnix(double seconds) { return unixEpoch() + seconds; }

double DateTime::toUnix() const { return *this - unixEpoch(); }

SerializableDateTime DateTime::calendar() const {
    const chrono::sys_seconds moment{chrono::seconds{ticks_ / kTicksPerSecond - kSecondsBefore1970}};
    // Rounds down rather than toward zero, so a moment before 1970 still gets the midnight before
    // it, and `second` stays within 0 to 86399.
    const auto midnight = chrono::floor<chrono::days>(moment);
    const chrono::year_month_day date{midnight};
    const auto second = static_cast<int>((moment - midnight).count());
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            second / 3600,
            second / 60 % 60,
            second % 60};
}

std::string DateTime::toBinary(bool local) const {
    // The mark is the sign bit, so a local moment is written as a negative number.
    return std::to_string(static_cast<std::int64_t>(static_cast<std::uint64_t>(ticks_) | (local ? kLocalMark : 0)));
}

std::optional<DateTime> DateTime::fromBinary(std::string_view text) {
    std::int64_t bits = 0;
    const auto parsed = std::from_chars(text.begin(), text.end(), bits);
    // Masking drops the local mark: both forms of a moment read back as the same ticks.
    const auto ticks = static_cast<std::int64_t>(static_cast<std::uint64_t>(bits) & kTickBits);
    // Text left over after the number is refused too, and 62 bits can hold counts beyond the year
    // 9999.
    if (parsed.ec != std::errc{} || parsed.ptr != text.end() || ticks > kLastTick) return std::nullopt;
    return DateTime{ticks};
}

DateTime DateTime::operator+(double seconds) const {
    // Whole seconds apart from their fraction: a double cannot count the ticks of centuries.
    double whole = 0;
    const double fraction = std::modf(std::clamp<double>(seconds, -kCalendarSeconds, kCalendarSeconds), &whole);
    const std::int64_t step = std::llround(whole) * kTicksPerSecond + std::llround(fraction * kTicksPerSecond);
    // Both terms stay below 3.2e18 in size, so the sum cannot overflow before it is clamped.
    return DateTime{std::clamp<std::int64_t>(ticks_ + step, 0, kLastTick)};
}

double DateTime::operator-(DateTime earlier) const {
    return static_cast<double>(ticks_ - earlier.ticks_) / kTicksPerSecond;
}

std::optional<DateTime> SerializableDateTime::ToDateTime() const {
    const auto within = [](int value, int min, int max) { return value >= min && value <= max; };
    if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31) || !within(hour, 0, 23) ||
        !within(minute, 0, 59) || !within(second, 0, 59)) {
        return std::nullopt;
    }
    const chrono::year_month_day date = chrono::year{year} / month / day;
    // February 30 passes the ranges above and is caught here.
    if (!date.ok()) return std::nullopt;
    const auto moment = chrono::sys_days{date} + chrono::seconds{(hour * 60 + minute) * 60 + second};
    return DateTime::fromUnix(static_cast<double>(moment.time_since_epoch().count()));
}

} // namespace tc
