/*
 * Shows a level's new stars filling the current chest. CheckStars is the entry: it works out the
 * progress before the win, then either finishes at once or runs starSequence, which launches the
 * stars and leaves each arrival to a landing routine of its own. When they fill the chest, open
 * unlocks and saves its item, and CollectChest moves currItem on. That change is what starSequence
 * waits for before it launches the stars left over.
 */
#include "game/home/economy/ChestRewardController.h"

#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/DataSaver.h"
#include "game/home/menus/HomeStartActionController.h"

#include <fmt/core.h>

namespace tc {

namespace {

constexpr float kFlightSeconds = 2;
constexpr float kStagger = 0.25F;

// The larger of the two counts is used, so one that lags behind the other takes no stars back out
// of a chest.
int totalStars() { return std::max(DataSaver::instance->allStars, DataSaver::instance->savedAllStars); }

} // namespace

void ChestRewardController::start() {
    const ChestProgress progress = chestProgress(items, totalStars());
    currItem = progress.opened;
    showFill(progress.stars);
}

void ChestRewardController::CheckStars() {
    // Only the improvement counts: a best of 1 and a result of 3 give 2, and a worse result gives
    // 0. The upper limit is the number of star objects there are to fly.
    pointsToAdd = std::clamp(currentStars - previousStars, 0, static_cast<int>(stars.size()));
    DataSaver::instance->savedAllStars += pointsToAdd;
    // Both are static and outlast the scene, so they are cleared to keep a later call from adding
    // the same stars again.
    previousStars = 0;
    currentStars = 0;

    // The new stars are taken off again to find where the bar starts: with 12 in all, 3 of them
    // new, and a first chest of 10, it starts at 9 of 10.
    const ChestProgress before = chestProgress(items, totalStars() - pointsToAdd);
    currItem = before.opened;
    currStars = before.stars;
    unlockMissedItems();
    showFill(currStars);
    if (pointsToAdd < 1 || everyChestOpened()) {
        finish();
    } else {
        startRoutine(starSequence());
    }
}

/// A chest may have filled without being seen to open: the game was closed while its stars flew, say.
void ChestRewardController::unlockMissedItems() const {
    bool changed = false;
    for (const Item& chest : std::span{items}.first(currItem)) {
        // With |= unlockItem runs for each chest, even after one has already changed something.
        changed |= unlockItem(DataSaver::instance->equipments, chest);
    }
    if (changed) DataSaver::instance->SaveData();
}

Routine ChestRewardController::starSequence() {
    play("ChestStars");
    co_await seconds(0.5F);
    const int filling = currItem;
    const int room = items.at(filling).starsReq - currStars;
    // At 9 of 10 with 3 new stars, room is 1, so one star flies now and two wait for the next
    // chest.
    const int addedStars = std::min(pointsToAdd, room);
    for (int i = 0; i < addedStars; ++i) co_await launchStar(i, i, currStars + i + 1);

    if (addedStars < room) {
        co_await seconds(kFlightSeconds);
        finish();
        co_return;
    }

    // From here on it is the collect button that moves the start-up sequence on.
    startRoutine(open());
    co_await seconds(5);
    // CollectChest is what changes currItem, so the remaining stars stay back until the player has
    // collected.
    co_await until([this, filling] { return currItem != filling; });
    if (everyChestOpened()) co_return;
    // Star 0 has flown already, so these begin at star 1; in the example above, stars 1 and 2
    // raise the next bar to 1 and 2.
    for (int j = 0; j < pointsToAdd - addedStars; ++j) co_await launchStar(j + 1, j, j + 1);
}

Routine ChestRewardController::launchStar(int star, int order, int fillOnLanding) {
    const float delay = kStagger * static_cast<float>(order);
    // The landing is started before the wait and allows for it, so it comes two seconds after the
    // star is shown. As the caller awaits each launch, the waits add up: orders 0, 1 and 2 appear
    // at 0, 0.25 and 0.75 seconds.
    startRoutine(landing(star, kFlightSeconds + delay, fillOnLanding));
    co_await seconds(delay);
    stars.at(star)->setActive(true);
}

Routine ChestRewardController::landing(int star, float delay, int fill) {
    co_await seconds(delay);
    reciverStar->require<Animation>().play();
    showFill(fill);
    if (auto* trail = stars.at(star)->getInChildren<ParticleSystem>()) trail->stop();
    co_await seconds(0.5F);
    stars.at(star)->setActive(false);
}

Routine ChestRewardController::open() {
    // The extra half second lets the last star land and be hidden before the chest opens.
    co_await seconds(kFlightSeconds + 0.5F);
    const Item& chest = items.at(currItem);
    itemImage->sprite = iconOf(chest);
    unlockItem(DataSaver::instance->equipments, chest);
    DataSaver::instance->SaveData();
    standsOpen_ = true;
    object().require<AudioSource>().play();
    play("ChestUnlock");
}

void ChestRewardController::CollectChest() {
    // Taking the flag and clearing it in one step makes a second press do nothing, so a chest is
    // counted once.
    if (!std::exchange(standsOpen_, false)) return;
    ++currItem;
    showFill(0);
    play("ChestCollect");
    after(1, [this] { startActions->NextPhase(); });
}

void ChestRewardController::finish() {
    play("ChestBg");
    startActions->NextPhase();
}

void ChestRewardController::showFill(int fill) const {
    if (items.empty()) return;
    const int needed = everyChestOpened() ? items.back().starsReq : items.at(currItem).starsReq;
    // When no chest is left, the last one is shown as full, whatever fill was passed.
    if (everyChestOpened()) fill = needed;
    starsText->text = fmt::format("{}/{}", fill, needed);
    starsBar->fillAmount = static_cast<float>(fill) / static_cast<float>(needed);
}

void ChestRewardController::SwitchSprite(int state) const { topPart->sprite = states.at(state); }

void ChestRewardController::play(const char* clip) const { object().require<Animation>().play(clip); }

} // namespace tc
