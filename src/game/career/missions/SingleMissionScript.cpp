/*
 * Numbers the mission rows by their place, hides the finished ones, fills the bar of the current
 * one and pays its reward. A full bar brings in the collect button; a click sends the coins off
 * one by one, and after they have landed the saved data moves on to the next mission. The rows
 * take their state from the saved currMission, and touchBlocker bars input while a completed bar
 * fills and during the payout.
 */
#include "game/career/missions/SingleMissionScript.h"

#include "engine/animation/Animation.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/career/level/RewardFlight.h"
#include "game/core/DataSaver.h"
#include "game/core/Localization.h"
#include "game/home/economy/CoinToTarget.h"
#include "game/home/menus/TopBarControl.h"

#include <fmt/core.h>

namespace tc {

namespace {

constexpr int kCoins = 20;
constexpr float kCoinGap = 0.05F;
constexpr float kLockedAlpha = 0.5F;

} // namespace

Routine MissionInitializer::InitializeMissions() {
    for (const Ref<SingleMissionScript>& row : missions) {
        row->InitializeMission();
        // Finished rows only hide, and must not be seen going one by one.
        if (row->object().activeSelf()) co_await endOfFrame();
    }
}

// Rows finish in order, so a hidden last row means that none is left. The list must hold at least
// one row.
void MissionInitializer::update() { allDone->setActive(!missions.back()->object().activeSelf()); }

void SingleMissionScript::InitializeMission() {
    const DataSaver& player = *DataSaver::instance;
    thisMission = object().siblingIndex() + 1;
    if (thisMission < player.currMission) return object().setActive(false);

    Title->text = fmt::format("{} {}", localized("Missions.Title"), thisMission);
    Details->text = localized(fmt::format("Missions.Desc{}", thisMission));
    CoinsText->text = std::to_string(Reward);
    showCount(0);
    const bool active = thisMission == player.currMission;
    Lock->setActive(!active);
    setAlpha(object().child(0), active ? 1 : kLockedAlpha);
    // The counter may exceed the goal; clamped, 7 of 5 fills the bar as 5/5.
    if (active) startRoutine(AnimateProgressBar(std::clamp(player.currMissionCounter, 0, MaxInt)));
}

void SingleMissionScript::showCount(int count) const { CounterText->text = fmt::format("{}/{}", count, MaxInt); }

Routine SingleMissionScript::AnimateProgressBar(int actualint) {
    const bool complete = actualint >= MaxInt;
    if (complete) touchBlocker->setActive(true);
    LoadingBar->size = 0;
    co_await seconds(0.3F);
    // The bar moves smoothly while the label drops the fraction: 3 of 4 at half progress gives a
    // size of 0.375 and the text 1/4. MaxInt must not be 0, as it divides.
    co_await tween(1, Ease::Linear, [this, actualint](float progress) {
        const float count = static_cast<float>(actualint) * progress;
        LoadingBar->size = count / static_cast<float>(MaxInt);
        showCount(static_cast<int>(count));
    });
    if (!complete) co_return;
    touchBlocker->setActive(false);
    CollectButt->interactable = true;
    CollectButt->object().parent()->setActive(true);
    CollectButt->object().parent()->require<Animation>().play();
}

void SingleMissionScript::CollectClick() {
    // A second click during the payout, or one on a mission already passed, pays nothing.
    if (collecting || thisMission != DataSaver::instance->currMission) return;
    collecting = true;
    touchBlocker->setActive(true);
    startRoutine(GiveCoins());
}

Routine SingleMissionScript::GiveCoins() {
    // Integer division may leave a rest: a Reward of 50 sends 20 coins of 2, and the last 10 stay
    // in Reward for moveOn to add.
    const int share = Reward / kCoins;
    for (int i = 0; i < kCoins; ++i) {
        CoinToTarget& coin = flights->payCoin(*sourceCoin, *finalCoin, static_cast<float>(share));
        coin.speed = 100;
        coin.ExplosionRange = 10;
        coin.scaleToTargetSpeed = 0.05F;
        Reward -= share;
        CoinsText->text = std::to_string(Reward);
        co_await seconds(kCoinGap);
    }
    co_await flights->allLanded();
    LastCoinReached();
}

void SingleMissionScript::LastCoinReached() {
    moveOn();
    touchBlocker->setActive(false);
    const Object& rows = *object().parent();
    object().require<Animation>().play("CloseMission");
    rows.parent()->require<Animation>().play("MoveUp");
    // thisMission counts from 1 and children from 0, so this index is the row after the present
    // one.
    if (thisMission < rows.childCount()) rows.child(thisMission).require<Animation>().play("OpenMission");
}

void SingleMissionScript::moveOn() {
    DataSaver& player = *DataSaver::instance;
    collecting = false;
    // Taking Reward to 0 and clearing collecting keeps onDisable from paying the same rest again.
    player.coins += static_cast<float>(std::exchange(Reward, 0));
    ++player.currMission;
    player.currMissionCounter = 0;
    player.SaveData();
}

// The list may be closed, or the game left, with the coins half way: the mission still pays, and only once.
void SingleMissionScript::onDisable() {
    // This has to come before moveOn, which raises currMission and would make the comparison fail.
    if (touchBlocker && DataSaver::instance && thisMission == DataSaver::instance->currMission)
        touchBlocker->setActive(false);
    if (!collecting || !DataSaver::instance) return;
    moveOn();
    TopBarControl::UpdateTopBar(false);
}

} // namespace tc
