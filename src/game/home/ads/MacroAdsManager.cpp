/*
 * Loads and shows the service's three kinds of ads and turns their events into flags. Requests
 * with a callback can run as routines that wait on those flags, so the game goes on meanwhile.
 * `awake` subscribes to the events before `start` makes the first requests, so that no answer is
 * missed. Showing and hiding the banner goes through `setBannerShown`, which also tells the
 * listeners, while closing an interstitial or a rewarded video asks for the next one.
 */
#include "game/home/ads/MacroAdsManager.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "game/core/DataSaver.h"
#include "platform/Settings.h"
#include "platform/ads/Ads.h"
#include "platform/device/Device.h"

namespace tc {

namespace {

/// Real seconds that the game waits for an ad before it goes on without.
constexpr double kPatience = 5;

bool bannerSwitchedOff() { return DataSaver::instance && DataSaver::instance->adsOff; }

void loadRewarded() { ads().rewardedVideo().load(settings().adRewardedId); }

} // namespace

void MacroAdsManager::awake() {
    // A second manager leaves before it subscribes, or each ad event would be handled twice.
    if (Instance) {
        world().destroy(object());
        setEnabled(false);
        return;
    }
    Instance = this;
    world().keep(object());
    // A newly loaded scene may ask for a video again, even if an earlier sequence has not reached
    // its end.
    scenes().onLoaded.subscribe(*this, [this](const std::string&) { loadingRewarded = false; });
    bindInterstitial();
    bindBanner();
    bindRewarded();
}

void MacroAdsManager::start() {
    ads().start(settings().adAppId);
    RequestInterstitial();
    loadRewarded();
    initialized = true;
}

// The interstitial.

void MacroAdsManager::bindInterstitial() {
    AdSlot& interstitial = ads().interstitial();
    interstitial.onLoaded.subscribe(*this, [this] {
        _interstitialLoaded = true;
        log::info("Interstitial Loaded");
    });
    // Releases whoever waits in `interstitialSequence`, but does not ask again; the next try comes
    // with the next `RequestInterstitial`.
    interstitial.onFailedToLoad.subscribe(*this, [this](const std::string& message) {
        log::error("{}", message);
        InterstitialCallbackReceived = true;
    });
    interstitial.onClosed.subscribe(*this, [this] {
        InterstitialCallbackReceived = true;
        RequestInterstitial();
    });
}

void MacroAdsManager::RequestInterstitial() {
    // Cleared before the load, since an answer that came during the call would otherwise be wiped
    // out.
    _interstitialLoaded = false;
    ads().interstitial().load(settings().adInterstitialId);
}

void MacroAdsManager::ShowInterstitial() {
    log::info("Mi NoAds es: {}", NoAds() ? "True" : "False");
    if (_interstitialLoaded) {
        ads().interstitial().show();
    } else {
        RequestInterstitial();
    }
}

// Offline, the callback runs at once, before this method returns.
void MacroAdsManager::ShowInterstitialWithCallback(Callback OnCallback) {
    if (device().isReachable()) {
        startRoutine(interstitialSequence(std::move(OnCallback)));
    } else {
        OnCallback();
    }
}

Routine MacroAdsManager::interstitialSequence(Callback OnCallback) {
    // Cleared before the wait, or an earlier ad's outcome would end it at once. A closed ad, a
    // failed load or a passed deadline sets it again.
    InterstitialCallbackReceived = false;
    const RoutineHandle waiting = startRoutine(ShowInterstitialWhenReady());
    co_await until([this] { return InterstitialCallbackReceived; });
    // After a failed load it would wait on, and its giving up would release the next caller too soon.
    waiting.stop();
    OnCallback();
}

Routine MacroAdsManager::ShowInterstitialWhenReady() {
    co_await until([this] { return initialized; });
    // Taken after the wait for `initialized`, so that a slow start does not eat into the five
    // seconds.
    const double deadline = Time::real() + kPatience;
    co_await until([this, deadline] { return _interstitialLoaded || Time::real() > deadline; });
    if (Time::real() <= deadline) {
        ShowInterstitial();
    } else {
        InterstitialCallbackReceived = true;
        log::info("Interstitial ignored, took too long to load");
    }
}

// The banner.

void MacroAdsManager::bindBanner() {
    AdSlot& banner = ads().banner();
    banner.onLoaded.subscribe(*this, &MacroAdsManager::HandleOnBannerLoaded);
    banner.onFailedToLoad.subscribe(*this, &MacroAdsManager::HandleOnBannerFailedToLoad);
    // A closed banner counts as not loaded, so that the next `ShowBanner` asks for a new one.
    banner.onClosed.subscribe(*this, [this] {
        log::info("Banner closed");
        HandleOnBannerFailedToLoad({});
    });
}

void MacroAdsManager::RequestBanner() {
    IsBannerShown = false;
    IsBannerLoaded = false;
    log::info("Requesting banner");
    ads().banner().load(settings().adBannerId);
}

void MacroAdsManager::HandleOnBannerLoaded() {
    log::info("Banner Loaded");
    IsBannerLoaded = true;
    if (HideOnBannerLoaded) log::info("Hide On Loaded Banner");
    // Called even when the banner is to stay hidden, so that listeners hear of it through
    // `onBannerClosed`. A purchase made during the load counts too.
    setBannerShown(!HideOnBannerLoaded && !bannerSwitchedOff());
    BannerCallbackReceived = true;
}

void MacroAdsManager::HandleOnBannerFailedToLoad(const std::string& message) {
    log::info("Banner failed to load: {}", message);
    IsBannerLoaded = false;
    BannerCallbackReceived = true;
    setBannerShown(false);
}

// The flag changes before the events go out: `NotchAdjuster` reads `IsBannerShown` in its handler
// and would ignore a banner not yet marked as shown.
void MacroAdsManager::setBannerShown(bool shown) {
    IsBannerShown = shown;
    if (shown) {
        ads().banner().show();
        onBannerShown.raise();
    } else {
        ads().banner().hide();
        onBannerClosed.raise();
    }
}

void MacroAdsManager::ShowBanner() {
    if (bannerSwitchedOff()) return;
    // Takes back an earlier `HideBanner` that found no banner loaded; otherwise the new one would
    // arrive hidden.
    HideOnBannerLoaded = false;
    if (IsBannerLoaded) {
        log::info("Banner Show");
        setBannerShown(true);
    } else {
        RequestBanner();
    }
}

void MacroAdsManager::HideBanner() {
    if (IsBannerLoaded) {
        log::info("Hide Banner");
        setBannerShown(false);
    } else {
        // There is nothing to hide yet, so the wish is kept for `HandleOnBannerLoaded`. It lasts
        // until a `ShowBanner` clears it.
        HideOnBannerLoaded = true;
    }
}

void MacroAdsManager::ShowBannerWithCallback(Callback OnCallback) {
    if (IsBannerLoaded) {
        OnCallback();
    } else {
        startRoutine(bannerSequence(std::move(OnCallback)));
    }
}

Routine MacroAdsManager::bannerSequence(Callback OnCallback) {
    BannerCallbackReceived = false;
    RequestBanner();
    co_await until([this] { return BannerCallbackReceived; });
    // A failed load ends the wait too, and then the callback is dropped.
    if (IsBannerLoaded) OnCallback();
}

Rect MacroAdsManager::GetBannerDimensions() const {
    if (!IsBannerLoaded) return {};
    const Vec2 foot{Screen::size().x / 2, 0};
    // Subtracting the converted origin cancels its place on the screen and leaves a plain size.
    const Vec2 size = Canvas::worldToScreen(Ads::kBannerSize * Canvas::kWorldPerUnit) - Canvas::worldToScreen({});
    return {foot, foot + size};
}

// The rewarded video.

void MacroAdsManager::bindRewarded() {
    AdSlot& video = ads().rewardedVideo();
    video.onClosed.subscribe(*this, [this] {
        RewardedHidden = true;
        loadRewarded();
    });
    video.onRewarded.subscribe(*this, [this] { RewardedCompleted = true; });
    video.onLoaded.subscribe(*this, [] { log::info("Rewarded ad loaded."); });
    // A reward stays earned: what has failed may be the load of the next video.
    video.onFailedToLoad.subscribe(*this, [this](const std::string& message) {
        log::error("{}", message);
        RewardedHidden = true;
    });
}

void MacroAdsManager::ShowRewarded(Callback OnAdComplete, Callback OnAdIncomplete) {
    // Sets the flag and tests its former value in one step. For a dropped call neither callback
    // runs.
    if (std::exchange(loadingRewarded, true)) return;
    startRoutine(rewardedSequence(std::move(OnAdComplete), std::move(OnAdIncomplete)));
}

Routine MacroAdsManager::rewardedSequence(Callback OnAdComplete, Callback OnAdIncomplete) {
    AdSlot& video = ads().rewardedVideo();
    if (!video.isLoaded()) loadRewarded();
    RewardedHidden = false;
    RewardedCompleted = false;
    video.show();

    const double deadline = Time::real() + kPatience;
    co_await until([this, deadline] { return RewardedHidden || Time::real() > deadline; });
    // The service's last events may still be on their way.
    for (int i = 0; i < 3; ++i) co_await endOfFrame();

    // A video that was given up must not spring up later.
    video.hide();
    loadRewarded();
    // Cleared before the callback, so that the callback can itself start another video.
    loadingRewarded = false;
    (RewardedCompleted ? OnAdComplete : OnAdIncomplete)();
}

} // namespace tc
