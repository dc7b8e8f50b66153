// The time that every timed reward goes by, so that changing the device's clock gains nothing.
#pragma once

#include "game/core/DateTime.h"

namespace tc {

class GlobalDateTime {
public:
    /// UTC. The first call of a run asks the time server; later ones add the real time since.
    static DateTime GetOnlineDateTime();
    /// The device's clock, in UTC and in its own time zone.
    static DateTime GetOfflineDateTime();
    static DateTime GetLocalDateTime();

    // These count seconds since 1900, as time servers do.

    /// The time server's answer, or the device's clock when there is none.
    static double NtpTime();
    static double LocalTimeUtc();
    static DateTime SecondsToDataTime(double seconds);
};

} // namespace tc
