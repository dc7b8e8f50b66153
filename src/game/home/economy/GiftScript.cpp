/*
 * Decides whether a gift box is hidden or alive, and hands its diamonds to the reward window when
 * opened. One stored level serves all boxes.
 */
#include "game/home/economy/GiftScript.h"

#include "engine/animation/Animation.h"
#include "game/core/DataSaver.h"
#include "game/home/economy/WindowReward.h"
#include "game/home/menus/HomeStartActionController.h"
#include "platform/device/Preferences.h"

namespace tc {

namespace {

/// The level of the last gift that was taken.
constexpr std::string_view kLastGiftKey = "LastGiftCollecte";

} // namespace

void GiftScript::SetGift() {
    if (!prefs().has(kLastGiftKey)) return;
    if (prefs().getInt(kLastGiftKey) >= rewardLevel) {
        // A box for level 10 hides once a gift of level 10 or higher was taken; otherwise it wakes
        // from 9 completed levels on.
        isActive = false;
        object().setActive(false);
    } else if (DataSaver::instance->completedLevels >= rewardLevel - 1) {
        isActive = true;
        object().setLocalScale(1);
        object().require<Animation>().play();
        homeStarter->isGift = true;
    }
}

void GiftScript::StartWindow() {
    if (!std::exchange(isActive, false)) return;
    rewWindow->open(rewAmountB);
    // The larger level is kept, so opening a lower box cannot move the mark back.
    prefs().setInt(kLastGiftKey, std::max(rewardLevel, prefs().getInt(kLastGiftKey)));
    object().setActive(false);
}

} // namespace tc
