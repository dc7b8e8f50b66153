// Turns a finished rewarded video into a reward. A scene that offers videos has one.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

#include <string_view>

namespace tc {

/// What the video of kind `kDiamondsByProgress` pays.
int videoDiamonds(int stage, int completedLevels);

class VideoAds final : public Component {
public:
    enum Kind { kHeart, kDiamondsByProgress, kRespin, kDoubleWheel, kDoubleCoins, kFireball, kTenDiamonds, kCoins };

    static constexpr int kFixedDiamonds = 10;
    static constexpr int kFixedCoins = 500;

    /// After every reward, and whenever the hearts timer adds hearts.
    inline static Event<> onRewardedWatched;

    /// The rewards that the scene's own windows pay: the prize wheel's two, and the result window's.
    Event<> onRespin;
    Event<> onDoubleWheel;
    Event<> onDoubleCoins;

    /// Shown while a video is under way, so that nothing else can be tapped.
    std::vector<Ref<Object>> tapaderas;
    Ref<Object> PopUpLife;
    Ref<Object> PopUpDiamonds;
    Ref<Object> PopUpFireball;
    Ref<Object> PopUpDoubleCoins;

    void StartMyVideoAd(int AdType);
    void ShowPopUpLife() const;
    void ShowPopUpDiamonds() const;
    void ShowPopUpFireball() const;
    void ShowDoubleReward() const;
    static void ShowIntertitial();

private:
    void complete(int kind);
    void grant(int kind);
    void setCovered(bool covered) const;
};

} // namespace tc
