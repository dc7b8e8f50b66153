/*
 * Runs the home screen's sequence as a small state machine. NextPhase passes over the steps that
 * have nothing to show and stops at the first that must wait, and a later call resumes from there.
 * New players are led to a level instead, and the free life offer follows the energy state
 * separately.
 */
#include "game/home/menus/HomeStartActionController.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/career/LevelSystem.h"
#include "game/core/DataSaver.h"
#include "game/core/LevelLoader.h"
#include "game/home/ads/VideoAds.h"
#include "game/home/economy/ChestRewardController.h"
#include "game/home/menus/Progress.h"
#include "game/worldcup/GameManager.h"
#include "platform/analytics/Analytics.h"

namespace tc {

void HomeStartActionController::onEnable() {
    VideoAds::onRewardedWatched.subscribe(whileEnabled(), [this] { CheckLifeVideo(); });
    // Hearts that are bought, or that the lives reset gives, fill the stock too.
    EnergyManager::onEnergyGain.subscribe(whileEnabled(), [this](int, int) {
        // Gains that leave the recharging state as it was need no refresh.
        if (freeLifeVideo->activeSelf() != EnergyManager::IsRecharging()) CheckLifeVideo();
    });
    CheckLifeVideo();
}

void HomeStartActionController::start() { analytics().setCurrentScreen("Home"); }

void HomeStartActionController::CheckLifeVideo() const {
    log::info("CheckLifeVideo");
    freeLifeVideo->setActive(EnergyManager::IsRecharging());
}

void HomeStartActionController::StartActions() {
    const int count = nextLevelOf(*DataSaver::instance);
    log::info("haha{}", count);
    const bool beginner = count <= 2 && DataSaver::instance->currentStage <= 0;
    // A count of 0 means that the map was never set up, so level 1 is loaded directly; counts 1
    // and 2 only lead to level 2.
    if (beginner && count == 0) {
        leadTo(1);
        loader->LoadMyLevel("Level1");
    } else if (beginner && !NewTutorial) {
        leadTo(2);
    } else if (gameManager().juegoAbierto) {
        NextPhase();
    }
}

void HomeStartActionController::leadTo(int level) const {
    levelSystem->SendData(level);
    tutDesactivate->setActive(false);
    tutBlocker->setActive(true);
}

void HomeStartActionController::FirstTimeActions() {
    // With phase at -1, the next NextPhase call merely moves it to kChest and stops, so nothing
    // follows the chest.
    phase = kFirstVisit;
    startRoutine(checkChest());
}

void HomeStartActionController::NextPhase() {
    // The phase advances before its step runs. From kMissions with no finished mission and no
    // gift, steps 1, 2 and 3 return false, step 4 sends the next level, and phase ends at 5.
    while (!run(phase++)) {
    }
}

bool HomeStartActionController::run(int duePhase) {
    switch (duePhase) {
    case kChest: startRoutine(checkChest()); return true;
    case kMissions:
        if (!missionComplete(*DataSaver::instance)) return false;
        botButton->click();
        log::info("OpenWindow");
        return true;
    case kGift: return isGift && !giftTaken;
    case kRating:
        if (!isGift || !rateWindow) return false;
        rateWindow->setActive(true);
        return true;
    case kNextLevel: levelSystem->SendData(nextLevelOf(*DataSaver::instance)); return true;
    default: return true;
    }
}

Routine HomeStartActionController::checkChest() {
    // By then the map has counted the stars.
    for (int i = 0; i < 3; ++i) co_await endOfFrame();
    chestScript->CheckStars();
}

void HomeStartActionController::CloseBotWindow() {
    // Since phase is already advanced, kGift here means that the missions step was the last to
    // run.
    if (phase != kGift) return;
    after(0.5F, [this] {
        // The panel may have been opened and closed again meanwhile.
        if (phase == kGift) NextPhase();
    });
}

} // namespace tc
