// Ads for the game's own features, drawn by the game. They need no network and track nobody.
#pragma once

#include "engine/scene/Component.h"
#include "platform/ServiceMode.h"
#include "platform/ads/Ads.h"

namespace tc {

/// The ad on screen. It sits on a canvas of its own, which the game fills.
class AdCard final : public Component {
public:
    static constexpr float kVideoSeconds = 5;

    /// How many of its kind this run has shown before, for taking turns among designs.
    int turn = 0;
    /// Seconds of the video still to come; 0 for other kinds. Closing it before then forfeits the reward.
    float secondsLeft = 0;
    Event<> onDismissed;

    void close();

private:
    void update() override;
};

/// How sparingly interstitials are filled, as ad networks do. A show that comes too soon fails to load.
struct AdPacing {
    /// Real seconds from one interstitial to the next.
    double gapSeconds = 0;
    /// Real seconds from the very first start on this device in which none is shown.
    double firstLaunchQuietSeconds = 0;
};

class HouseAds final : public Ads {
public:
    using Design = std::function<void(AdCard&)>;

    struct Designs {
        Design interstitial;
        Design banner;
        Design video;
    };

    HouseAds(ServiceMode mode, const Designs& designs, const AdPacing& pacing = {});

    void start(const std::string& appId) override;
    AdSlot& interstitial() override { return interstitial_; }
    AdSlot& banner() override { return banner_; }
    AdSlot& rewardedVideo() override { return video_; }

private:
    enum class Kind { Interstitial, Banner, Video };

    /// When the next interstitial may be shown.
    class Pace {
    public:
        explicit Pace(const AdPacing& pacing) : pacing_(pacing) {}

        /// Marks the first start on this device, or reads the mark of an earlier one.
        void start();
        /// Empty when an interstitial may show now; else why not.
        std::string holdsBack() const;
        void shown();

    private:
        AdPacing pacing_;
        double quietUntilUtc_ = 0;
        double nextAtReal_ = 0;
    };

    class Slot final : public AdSlot, private Lifetime {
    public:
        Slot(Kind kind, ServiceMode mode, Design design, Pace* pace = nullptr)
            : kind_(kind), mode_(mode), design_(std::move(design)), pace_(pace) {}

        void load(const std::string& unitId) override;
        bool isLoaded() const override { return loaded_; }
        void show() override;
        void hide() override;

    private:
        void answerLoad();
        void dismiss();

        Kind kind_;
        ServiceMode mode_;
        Design design_;
        /// Only for the interstitial.
        Pace* pace_;
        Ref<AdCard> card_;
        /// Ends when a later load takes its place.
        std::optional<Lifetime> request_;
        int shownSoFar_ = 0;
        bool loaded_ = false;
        bool wanted_ = false;
    };

    Pace pace_;
    Slot interstitial_;
    Slot banner_;
    Slot video_;
};

} // namespace tc
