/*
 * Shows the game's own ads in three slots, on canvases that the Design callbacks fill. A load is
 * answered by a posted call; a show puts up an AdCard at once or, while nothing is loaded, is
 * remembered in wanted_ until the answer comes. Closing the card leads through onDismissed to
 * dismiss, which posts onRewarded and onClosed. Only the interstitial obeys the Pace, whose quiet
 * time is read in start, so start has to come before the first show.
 */
#include "platform/ads/HouseAds.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "platform/device/Preferences.h"

#include <charconv>

namespace tc {

namespace {

constexpr int kBannerOrder = 40;
/// The device's clock time, in whole seconds, before which the first start's quiet lasts.
constexpr const char* kQuietUntilKey = "AdsQuietUntil";
constexpr int kCoveringOrder = 1000;
/// A video does not run on while the game is in the background, or has hung.
constexpr float kLongestFrame = 0.25F;

} // namespace

void AdCard::close() { onDismissed.raise(); }

void AdCard::update() {
    // A frame of 2 seconds takes off only 0.25, so a video of 5 seconds needs at least 20 frames.
    secondsLeft = std::max(secondsLeft - std::min(Time::realDelta(), kLongestFrame), 0.0F);
    // The slot answers close by destroying this card, so nothing may follow it here.
    if (world().suspended() && Input::takeKey("back")) close();
}

HouseAds::HouseAds(ServiceMode mode, const Designs& designs, const AdPacing& pacing)
    : pace_(pacing), interstitial_(Kind::Interstitial, mode, designs.interstitial, &pace_),
      banner_(Kind::Banner, mode, designs.banner), video_(Kind::Video, mode, designs.video) {}

void HouseAds::start(const std::string& /*appId*/) { pace_.start(); }

void HouseAds::Pace::start() {
    // The end of the quiet time is stored, not its length, so a restart does not prolong it: a
    // first start at 1000 with 180 seconds stores 1180, and a start at 1100 reads that back.
    if (!prefs().has(kQuietUntilKey)) {
        const auto until = static_cast<std::int64_t>(Time::deviceUtc() + pacing_.firstLaunchQuietSeconds);
        prefs().setString(kQuietUntilKey, std::to_string(until));
    }
    const std::string until = prefs().getString(kQuietUntilKey);
    std::from_chars(until.data(), until.data() + until.size(), quietUntilUtc_);
}

std::string HouseAds::Pace::holdsBack() const {
    if (Time::deviceUtc() < quietUntilUtc_) return "No ad to show yet: the game was installed only minutes ago";
    if (Time::real() < nextAtReal_) return "No ad to show yet: the last one was too recent";
    return {};
}

void HouseAds::Pace::shown() { nextAtReal_ = Time::real() + pacing_.gapSeconds; }

void HouseAds::Slot::load(const std::string& /*unitId*/) {
    if (kind_ == Kind::Banner) hide();
    loaded_ = false;
    // Replacing the Lifetime drops the answer of an earlier load that is still queued.
    request_.emplace();
    if (mode_ != ServiceMode::Stalls) engine().post(guarded(*request_, [this] { answerLoad(); }));
}

void HouseAds::Slot::answerLoad() {
    if (mode_ == ServiceMode::Fails) {
        wanted_ = false;
        onFailedToLoad.raise("No ad to show");
        return;
    }
    loaded_ = true;
    onLoaded.raise();
    // A listener of onLoaded may have called show already; that cleared wanted_, so the ad is not
    // shown twice.
    if (wanted_) show();
}

void HouseAds::Slot::show() {
    wanted_ = !loaded_;
    if (!loaded_ || card_) return;
    if (pace_) {
        // The ad stays loaded for when the pace allows it.
        if (std::string reason = pace_->holdsBack(); !reason.empty()) {
            engine().post(guarded(Watch{*this}, [this, reason] { onFailedToLoad.raise(reason); }));
            return;
        }
        pace_->shown();
    }

    const bool covers = kind_ != Kind::Banner;
    Object& root = world().instantiate(covers ? "Ad" : "Banner", [&](Object& object) {
        object.add<Canvas>(covers ? kCoveringOrder : kBannerOrder);
        card_ = object.add<AdCard>();
        card_->turn = shownSoFar_++;
        card_->secondsLeft = kind_ == Kind::Video ? AdCard::kVideoSeconds : 0;
        card_->onDismissed.subscribe(*card_, [this] { dismiss(); });
        design_(*card_);
    });
    world().keep(root);
    if (covers) world().suspendFor(root);
}

void HouseAds::Slot::hide() {
    wanted_ = false;
    if (card_) world().destroyNow(card_->object());
}

void HouseAds::Slot::dismiss() {
    // This must be read before hide destroys the card.
    const bool earned = kind_ == Kind::Video && card_->secondsLeft <= 0;
    hide();
    loaded_ = false;
    engine().post(guarded(Watch{*this}, [this, earned] {
        if (earned) onRewarded.raise();
        onClosed.raise();
    }));
}

} // namespace tc
