/*
 * Keeps the scheduled reminders in memory and mirrors them as a JSON array in a file. `schedule`
 * rewrites the whole array, and entries stay in it, even past their due time, until `cancelAll`.
 */
#include "platform/device/Notifications.h"

#include "engine/core/Math.h"
#include "engine/scene/Time.h"
#include "platform/device/Files.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace tc {

namespace {

using Json = nlohmann::ordered_json;

Json describe(const Notifications::Pending& pending) {
    const Notification& each = pending.notification;
    const auto byte = [](float channel) { return roundToInt(channel * 255); };
    // Channels are expected between 0 and 1: red at 1 with the others at 0 gives `#FF0000`.
    const std::string color =
        fmt::format("#{:02X}{:02X}{:02X}", byte(each.color.r), byte(each.color.g), byte(each.color.b));
    return {{"id", pending.id},
            {"delay", std::llround(each.delaySeconds)},
            {"due", std::llround(pending.due)},
            {"title", each.title},
            {"message", each.message},
            {"ticker", each.message},
            {"smallIcon", each.smallIcon},
            {"smallIconColor", color},
            {"largeIcon", each.largeIcon},
            {"sound", each.sound},
            {"vibrate", each.vibrate},
            {"light", each.light},
            {"lightColor", color}};
}

} // namespace

void Notifications::schedule(Notification notification) {
    const double due = Time::deviceUtc() + notification.delaySeconds;
    // The first identifier is 1. `cancelAll` leaves the counter alone, so a cancelled identifier
    // is not given out again by this object.
    pending_.push_back({++lastId_, due, std::move(notification)});

    Json list = Json::array();
    for (const Pending& each : pending_) list.push_back(describe(each));
    // `replace` puts a substitute character where a text is not valid UTF-8; the default handler
    // would throw.
    writeFileAtomically(file_, list.dump(2, ' ', false, Json::error_handler_t::replace) + '\n');
}

void Notifications::cancelAll() {
    pending_.clear();
    // Reminders of earlier runs are in the file but not in `pending_`, so the file goes even when
    // the list is empty.
    removeFile(file_);
}

} // namespace tc
