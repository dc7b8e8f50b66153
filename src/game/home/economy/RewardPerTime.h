// The free coins: a button that pays, and then counts down four hours of network time.
#pragma once

#include "engine/scene/Component.h"
#include "game/core/DateTime.h"

namespace tc {

class Button;
class Text;

/// Seconds as "03:59:59".
std::string hoursMinutesAndSeconds(double seconds);

class RewardPerTime final : public Component {
public:
    static constexpr int RewardToGet = 200;
    static constexpr int minutesWaiting = 240;

    /// Of the last claim, or of the first start. Empty until a home screen has loaded it.
    inline static std::optional<DateTime> LastRewardTime;

    Ref<Button> ButtonGetReward;
    Ref<Text> WaitingClock;
    /// Two marks that show while the coins are ready.
    Ref<Object> TakeMeAlert;
    Ref<Object> Reclamo;

    void GetRewardPressed();
    /// For the moment at which the coins are ready, if that is still to come.
    static void ScheduleRewardPerTimeNotification();

private:
    void awake() override;
    void start() override { show(); }
    void update() override;

    void show();

    bool showTime = true;
};

} // namespace tc
