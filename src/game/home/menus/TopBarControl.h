// The strip of balances at the top of a scene. It also keeps the hearts timer ticking, and asks for the banner.
#pragma once

#include "engine/scene/Component.h"

#include <map>
#include <string>

namespace tc {

class Button;
class Text;

/// Seconds as "12:34" or "0:07".
std::string minutesAndSeconds(int seconds);
/// A balance in five characters at most: "99999", then "1234K", then "2147M".
std::string balanceText(int count);

class TopBarControl final : public Component {
public:
    inline static Ref<TopBarControl> Instance;

    Ref<Text> LivesText;
    Ref<Text> CoinsText;
    Ref<Text> Diamonds;
    /// Optional.
    Ref<Text> Fireballs;
    Ref<Text> rechargeTimeText;
    Ref<Button> SettingsButton;
    /// Seconds that the countdown waits for each heart gained.
    float heartGainSeconds = 0.35F;

    /// Shows the player's balances, counting up to them with `anim`. Does nothing in a scene without a bar.
    static void UpdateTopBar(bool anim);
    void UpdateTextValueProgressive(Text& text, int targetValue, bool anim);

    /// Adds the hearts that are due, and refreshes the bar.
    void UpdateEnergy();
    void OnEnergyChanged(int quantity, int time);
    void UpdateTimeText() const;

    static void LoadBanner();
    static void HideBanner();

private:
    void awake() override { Instance = this; }
    void onEnable() override;
    void start() override;
    void update() override;

    /// The count-up under way on each text, and the number that each shows.
    std::map<const Text*, RoutineHandle> countUps;
    std::map<const Text*, int> shownCounts;
    double _lastEnergyCheckTime = 0;
};

} // namespace tc
