// A scene change may wait behind an interstitial: at most one in two minutes, none in the first three minutes on a
// new data folder, and none with `--offline`. `--scene` passes the splash's by itself.
#pragma once

#include "client/Playtest.h"

namespace tc {

/// Runs an `until` condition such as "scene Home", and closes every ad that comes up on the way.
inline void passAdsUntil(Playtest& game, const std::string& condition, double patience = 30) {
    constexpr double kStep = 0.25;
    for (int step = 0; step * kStep < patience; ++step) {
        if (game.shows("Ad/Close")) game.run("tap Ad/Close");
        if (game.ask(fmt::format("until {} {}", kStep, condition))["ok"]) return;
    }
    game.run("until 0 {}", condition);
}

/// Sits through the rewarded video that has just been asked for, and collects its reward.
inline void watchVideo(Playtest& game) {
    game.tap("Ad/Continue");
    game.run("wait 0.2");
}

/// Agrees to the purchase that has just been started.
inline void confirmPurchase(Playtest& game) {
    game.tap("StoreSheet/Panel/Confirm");
    game.run("wait 0.2");
}

} // namespace tc

namespace tc {

/// The home screen offers the day's free shot at the prize wheel once a run; this turns it down.
inline void declineDailyShot(Playtest& game) {
    if (game.ask("until 1 shown DailyShot/Panel/Close")["ok"]) {
        game.tap("DailyShot/Panel/Close");
        game.run("wait 0.3");
    }
}

} // namespace tc
