/*
 * Supplies the game's clock by pairing one time reading with the game's real-time counter and
 * adding the seconds that have passed since. Network time travels as seconds since 1900, and
 * `SecondsToDataTime` turns it into a `DateTime`.
 */
#include "game/core/GlobalDateTime.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "platform/Settings.h"
#include "platform/device/Device.h"
#include "platform/device/TimeServer.h"

#include <ctime>

namespace tc {

namespace {

constexpr double kSecondsFrom1900To1970 = 2'208'988'800;

struct Reading {
    /// A reading holds for the run in which it was taken.
    Ref<Object> run;
    DateTime onlineDateTimeOnStartUp;
    double gameSecondsOnStartUp = 0;
};

} // namespace

DateTime GlobalDateTime::GetOnlineDateTime() {
    static Reading reading;
    // Renewed once the root object it refers to is gone. Braces evaluate in order, so the game's
    // counter is read after the server has answered. A fallback reading from the device's clock is
    // kept for the run just the same.
    if (!reading.run) reading = {world().root(), SecondsToDataTime(NtpTime()), Time::real()};
    return reading.onlineDateTimeOnStartUp + (Time::real() - reading.gameSecondsOnStartUp);
}

DateTime GlobalDateTime::GetOfflineDateTime() { return DateTime::fromUnix(Time::deviceUtc()); }

DateTime GlobalDateTime::GetLocalDateTime() {
    const auto utc = static_cast<std::time_t>(Time::deviceUtc());
    std::tm local{};
    localtime_r(&utc, &local);
    // Shifts the moment itself, so that `calendar()` shows local wall time: two hours east of UTC
    // adds 7200 seconds.
    return GetOfflineDateTime() + static_cast<double>(local.tm_gmtoff);
}

double GlobalDateTime::NtpTime() {
    const std::string& server = settings().timeServer;
    if (server.empty() || (device().simulated() && !isLoopbackAddress(server))) return LocalTimeUtc();
    try {
        // Thrown inside the `try` so that an unreachable network takes the same logged fallback as
        // a failed query.
        if (!device().isReachable()) throw TimeServerError{"the network is not reachable"};
        return queryTimeServer(server);
    } catch (const TimeServerError& problem) {
        log::info("Could not get NTP time");
        log::info("{}", problem.what());
        return LocalTimeUtc();
    }
}

double GlobalDateTime::LocalTimeUtc() { return Time::deviceUtc() + kSecondsFrom1900To1970; }

DateTime GlobalDateTime::SecondsToDataTime(double seconds) {
    return DateTime::fromUnix(seconds - kSecondsFrom1900To1970);
}

} // namespace tc
