/*
 * Covers the screen, asks `MacroAdsManager` for a rewarded video and uncovers the screen when one
 * of the two callbacks comes. On success `complete` grants the reward by kind, reports it,
 * refreshes the top bar, saves and then tells the listeners. Some kinds change the player's data
 * directly; the wheel's two and the doubled coins go out as events for their subscribers to pay.
 */
#include "game/home/ads/VideoAds.h"

#include "engine/scene/Scenes.h"
#include "game/core/DataSaver.h"
#include "game/home/ads/MacroAdsManager.h"
#include "game/home/economy/AnimacionCobrar.h"
#include "game/home/menus/TopBarControl.h"
#include "platform/analytics/Analytics.h"

#include <array>

namespace tc {

namespace {

/// By kind.
constexpr std::array kEventNames{"Video_for_lives", "Video_for_diamonds", "Roulette_spin_again", "Roulette_collectX2",
                                 "Video_coinsX2",   "Video_for_fireball", "Video_for_diamonds",  "Video_for_500Coins"};

// The kind is the index into the table, so the names must keep the order of `VideoAds::Kind`. A
// number outside it is not reported.
void report(int kind) {
    if (kind < 0 || kind >= std::ssize(kEventNames)) return;
    const DataSaver& player = *DataSaver::instance;
    analytics().logEvent(kEventNames.at(kind), {{"Completed_levels", player.completedLevels},
                                                {"Scene", scenes().activeName()},
                                                {"Previous_purchases", player.purchasesDone}});
}

void hide(const Ref<Object>& popUp) {
    if (popUp) popUp->setActive(false);
}

} // namespace

// At stage 0, 6 completed levels pay 12, and 5 or fewer pay 10. Any other stage pays 216, whatever
// the levels.
int videoDiamonds(int stage, int completedLevels) {
    if (stage != 0) return 216;
    return completedLevels > 5 ? 2 * completedLevels : 10;
}

void VideoAds::StartMyVideoAd(int AdType) {
    setCovered(true);
    MacroAdsManager::Instance->ShowRewarded(guarded(*this, [this, AdType] { complete(AdType); }),
                                            guarded(*this, [this] { setCovered(false); }));
}

void VideoAds::complete(int kind) {
    // Comes before the top bar and the save, so that both include the reward.
    grant(kind);
    report(kind);
    // The coin animation may be absent from a scene; the coins are paid all the same.
    const auto& burst = AnimacionCobrar::InstanceGenericCoins;
    if (kind == kCoins && burst) burst->DoAnimacionCobrar();
    TopBarControl::UpdateTopBar(true);
    DataSaver::instance->SaveData();
    setCovered(false);
    onRewardedWatched.raise();
}

void VideoAds::grant(int kind) {
    DataSaver& player = *DataSaver::instance;
    switch (kind) {
    case kHeart:
        hide(PopUpLife);
        player.hearts += 1;
        player.energy.SetEnergy(static_cast<int>(player.hearts));
        break;
    case kDiamondsByProgress:
        player.diamonds += static_cast<float>(videoDiamonds(player.currentStage, player.completedLevels));
        break;
    case kRespin: onRespin.raise(); break;
    case kDoubleWheel: onDoubleWheel.raise(); break;
    case kDoubleCoins:
        onDoubleCoins.raise();
        hide(PopUpDoubleCoins);
        break;
    case kFireball:
        player.superShots += 1;
        hide(PopUpFireball);
        break;
    case kTenDiamonds:
        player.diamonds += kFixedDiamonds;
        hide(PopUpDiamonds);
        break;
    case kCoins: player.coins += kFixedCoins; break;
    // An unknown kind grants nothing, yet `complete` still saves, uncovers the screen and raises
    // `onRewardedWatched`.
    default: break;
    }
}

void VideoAds::setCovered(bool covered) const {
    for (const auto& cover : tapaderas) cover->setActive(covered);
}

// Needs the window to be assigned, whereas `hide` passes over an empty reference.
void VideoAds::ShowPopUpLife() const { PopUpLife->setActive(true); }
void VideoAds::ShowPopUpDiamonds() const { PopUpDiamonds->setActive(true); }
void VideoAds::ShowPopUpFireball() const { PopUpFireball->setActive(true); }
void VideoAds::ShowDoubleReward() const { PopUpDoubleCoins->setActive(true); }

void VideoAds::ShowIntertitial() { MacroAdsManager::Instance->ShowInterstitial(); }

} // namespace tc
