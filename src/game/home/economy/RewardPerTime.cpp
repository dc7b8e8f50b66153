/*
 * Pays a fixed sum of coins per press and then closes the button until the wait is over. The time
 * of the last claim is one static value, shared by all instances and mirrored in the preferences;
 * the time left is worked out from it on demand, not counted down. Awake loads or creates that
 * time, show turns it into the state of the button and clock, and a claim starts it again.
 */
#include "game/home/economy/RewardPerTime.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/DataSaver.h"
#include "game/core/GlobalDateTime.h"
#include "game/core/Localization.h"
#include "game/home/economy/AnimacionCobrar.h"
#include "game/home/menus/TopBarControl.h"
#include "platform/device/Notifications.h"
#include "platform/device/Preferences.h"

#include <fmt/core.h>

namespace tc {

namespace {

constexpr std::string_view kLastRewardKey = "LastRewardTime";

void restartWait() {
    const DateTime now = GlobalDateTime::GetOnlineDateTime();
    RewardPerTime::LastRewardTime = now;
    prefs().setString(kLastRewardKey, now.toBinary());
}

double secondsLeft() {
    auto& last = RewardPerTime::LastRewardTime;
    if (!last) return 0;
    // A claim stored while the clock ran ahead counts as made now, so the wait is never longer than one period.
    if (*last > GlobalDateTime::GetOnlineDateTime()) restartWait();
    // Goes to zero or below once the period is over: 240 minutes are 14400 seconds, so a claim
    // made 3600 seconds ago leaves 10800.
    return RewardPerTime::minutesWaiting * 60 - (GlobalDateTime::GetOnlineDateTime() - *last);
}

} // namespace

std::string hoursMinutesAndSeconds(double seconds) {
    const auto whole = static_cast<std::int64_t>(seconds);
    return fmt::format("{:02}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

void RewardPerTime::awake() {
    if (!LastRewardTime) LastRewardTime = DateTime::fromBinary(prefs().getString(kLastRewardKey));
    // With no stored time the wait starts now, so the first coins also take a full period.
    if (!LastRewardTime) restartWait();
}

void RewardPerTime::update() {
    // Once the coins are ready this stops redrawing; the claim calls show itself to start the
    // clock again.
    if (showTime) show();
}

void RewardPerTime::show() {
    const double left = secondsLeft();
    showTime = left > 0;
    ButtonGetReward->interactable = !showTime;
    TakeMeAlert->setActive(!showTime);
    Reclamo->setActive(!showTime);
    WaitingClock->object().setActive(showTime);
    if (showTime) WaitingClock->text = hoursMinutesAndSeconds(left);
}

void RewardPerTime::GetRewardPressed() {
    // showTime starts out true, so a press before the first show pays nothing.
    if (showTime) return;
    DataSaver::instance->coins += RewardToGet;
    DataSaver::instance->SaveData();
    restartWait();
    show();
    TopBarControl::UpdateTopBar(true);
    AnimacionCobrar::InstanceGenericCoins->DoAnimacionCobrar();
}

void RewardPerTime::ScheduleRewardPerTimeNotification() {
    const double delay = secondsLeft();
    if (delay <= 0) return;
    notifications().schedule({.delaySeconds = delay,
                              .title = localized("Notif.Coins.Title"),
                              .message = localized("Notif.Coins.Body"),
                              .smallIcon = "Coins",
                              .color = Color::hex(0xFFFF00)});
}

} // namespace tc
