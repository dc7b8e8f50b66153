/*
 * Pays a gift of diamonds by sending out icons that each carry a part of it. rewToGiveB holds what
 * no icon carries yet: sendIcon lowers it, and payRest adds the remainder straight to the balance.
 */
#include "game/home/economy/WindowReward.h"

#include "engine/audio/AudioSource.h"
#include "engine/ui/Text.h"
#include "game/core/DataSaver.h"
#include "game/home/economy/CoinToTarget.h"
#include "game/home/menus/AnimationCloser.h"
#include "game/home/menus/HomeStartActionController.h"
#include "game/home/menus/TopBarControl.h"

namespace tc {

namespace {

constexpr int kIcons = 10;

} // namespace

void WindowReward::open(int diamonds) {
    // An earlier gift may not be fully sent, and the next line would overwrite what is left of it.
    payRest();
    rewToGiveB = diamonds;
    B->text = std::to_string(diamonds);
    collected = false;
    object().setActive(true);
}

void WindowReward::StartCollect() {
    // A second press does nothing until open clears the flag.
    if (!std::exchange(collected, true)) startRoutine(pay());
}

Routine WindowReward::pay() {
    // Whole-number division leaves a remainder, which the last icon takes: 23 gives nine icons of
    // 2 and one of 5, and 7 gives nine of 0 and one of 7.
    const int share = rewToGiveB / kIcons;
    for (int i = 0; i < kIcons; ++i) {
        B->text = std::to_string(rewToGiveB - share);
        sendIcon(i, i == kIcons - 1 ? rewToGiveB : share);
        co_await seconds(0.1F);
    }
    co_await seconds(1);
    object().require<AnimationCloser>().CloseWindow();
    homeStarter->giftTaken = true;
    homeStarter->NextPhase();
}

void WindowReward::sendIcon(int number, int worth) {
    auto& icon = world().instantiate("Diamond", rewardIcon, sourceB.get()).require<CoinToTarget>();
    icon.rewType = CoinToTarget::RewardType::Diamond;
    icon.Source = sourceB;
    icon.Target = targetB;
    icon.audioSource = audioSource.at(number % audioSource.size());
    icon.speed = 100;
    icon.PointsToGive = static_cast<float>(worth);
    // They fly at different speeds, so any of the later ones may be the last to land.
    if (number >= kIcons / 2) icon.updateText = SaveProgress;
    rewToGiveB -= worth;
}

void WindowReward::payRest() {
    // Without a DataSaver the amount stays owed. Otherwise the exchange clears it, so a repeated
    // call adds nothing.
    if (rewToGiveB == 0 || !DataSaver::instance) return;
    DataSaver::instance->diamonds += static_cast<float>(std::exchange(rewToGiveB, 0));
    TopBarControl::UpdateTopBar(false);
    SaveProgress();
}

void WindowReward::SaveProgress() { DataSaver::instance->SaveData(); }

} // namespace tc
