// The game's one gateway to the ads service. It lives from the splash to the end of the run.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace tc {

class MacroAdsManager final : public Component {
public:
    using Callback = std::function<void()>;

    inline static Ref<MacroAdsManager> Instance;
    inline static Event<> onBannerShown;
    /// Also when the banner is hidden or fails to load.
    inline static Event<> onBannerClosed;

    bool IsBannerLoaded = false;
    bool IsBannerShown = false;
    /// Set when the game itself sends the player to another page, so that the way back can be told from a return
    /// after the player left. No ad waits on it yet.
    bool noAdAfterOnPause = false;

    /// Before the game opens a page of its own accord.
    static void LeavingForAPage() {
        if (Instance) Instance->noAdAfterOnPause = true;
    }

    /// No purchase removes every ad; `DataSaver::adsOff` stops only the banner.
    static constexpr bool NoAds() { return false; }

    /// Shows an interstitial if one can be had in five seconds, and then calls back, once.
    void ShowInterstitialWithCallback(Callback OnCallback);
    /// Shows the loaded interstitial; without one it only asks for the next.
    void ShowInterstitial();
    void ShowInterstitialOnStart() { startRoutine(ShowInterstitialWhenReady()); }
    void RequestInterstitial();

    /// Does nothing once a purchase has switched the banner off.
    void ShowBanner();
    void RequestBanner();
    /// Calls back when a banner has loaded. One that is loaded and hidden stays hidden.
    void ShowBannerWithCallback(Callback OnCallback);
    void HideBanner();
    /// In pixels, with `min` at the middle of the screen's bottom edge. All zero while no banner is loaded.
    Rect GetBannerDimensions() const;

    /// Calls one of the two when the video is over. A call during another video is dropped.
    void ShowRewarded(Callback OnAdComplete, Callback OnAdIncomplete);

private:
    void awake() override;
    void start() override;

    void bindInterstitial();
    void bindBanner();
    void bindRewarded();

    Routine ShowInterstitialWhenReady();
    Routine interstitialSequence(Callback OnCallback);
    Routine bannerSequence(Callback OnCallback);
    Routine rewardedSequence(Callback OnAdComplete, Callback OnAdIncomplete);

    void HandleOnBannerLoaded();
    void HandleOnBannerFailedToLoad(const std::string& message);
    void setBannerShown(bool shown);

    bool initialized = false;
    bool _interstitialLoaded = false;
    bool InterstitialCallbackReceived = false;
    bool HideOnBannerLoaded = false;
    bool BannerCallbackReceived = false;
    bool RewardedHidden = false;
    bool RewardedCompleted = false;
    bool loadingRewarded = false;
};

} // namespace tc
