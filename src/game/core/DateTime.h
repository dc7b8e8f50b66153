// Moments from the year 1 to 9999, without a time zone.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tc {

struct SerializableDateTime;

class DateTime {
public:
    /// 0001-01-01 00:00:00.
    DateTime() = default;
    /// From seconds since 1970.
    static DateTime fromUnix(double seconds);
    double toUnix() const;

    SerializableDateTime calendar() const;

    /// The 64-bit form that preferences hold, as decimal text: 100-nanosecond ticks of UTC in the low 62 bits,
    /// and the top bit set for a moment that was read off the local clock.
    std::string toBinary(bool local = false) const;
    /// None for a text that is not such a form.
    static std::optional<DateTime> fromBinary(std::string_view text);

    /// Stops at the ends of the calendar.
    DateTime operator+(double seconds) const;
    DateTime operator-(double seconds) const { return *this + -seconds; }
    /// In seconds.
    double operator-(DateTime earlier) const;
    auto operator<=>(const DateTime&) const = default;

private:
    explicit DateTime(std::int64_t ticks) : ticks_(ticks) {}

    std::int64_t ticks_ = 0;
};

/// A moment by its calendar fields, as the save file and the cloud copy hold it.
struct SerializableDateTime {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    /// None when the calendar has no such moment.
    std::optional<DateTime> ToDateTime() const;
    bool operator==(const SerializableDateTime&) const = default;
};

} // namespace tc
