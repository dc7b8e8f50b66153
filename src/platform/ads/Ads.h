// The ads service: an interstitial, a banner at the bottom of the screen and a rewarded video.
// Every event is raised on the main thread, at the start of a later frame than its cause.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Event.h"

#include <string>

namespace tc {

/// One place for ads. It holds one at a time, and loading another drops the last.
class AdSlot {
public:
    virtual ~AdSlot() = default;

    Event<> onLoaded;
    Event<const std::string&> onFailedToLoad;
    /// A video has been watched to its end. It is raised before `onClosed`.
    Event<> onRewarded;
    Event<> onClosed;

    virtual void load(const std::string& unitId) = 0;
    virtual bool isLoaded() const = 0;
    /// An ad that is still loading shows when it has loaded. The game's frames stop under one that covers the screen.
    virtual void show() = 0;
    virtual void hide() = 0;
};

class Ads {
public:
    /// In layout units.
    inline static const Vec2 kBannerSize{320, 50};

    /// Is the one that `ads()` answers, for as long as it lives.
    Ads();
    virtual ~Ads();
    Ads(const Ads&) = delete;
    Ads& operator=(const Ads&) = delete;

    virtual void start(const std::string& appId) = 0;
    virtual AdSlot& interstitial() = 0;
    virtual AdSlot& banner() = 0;
    virtual AdSlot& rewardedVideo() = 0;
};

Ads& ads();

} // namespace tc
