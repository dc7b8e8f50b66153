/*
 * Runs the result window from the counting of the points to the departure for the next scene.
 * `OpenWindow` starts `AfterLevel`, which awards stars as the count passes their thresholds, lets
 * `Collect` send out each chest's coins, and ends with the buttons or the prize wheel. Landed
 * coins gather in `totalRecivedCoins`, which `Duplicate` may double and `FinalCollect` empties
 * into the top bar. `PrepareToLoad` therefore waits for running payments and flights before it
 * reads that total.
 */
#include "game/career/level/AfterGameScript.h"

#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/career/LevelTable.h"
#include "game/career/level/Hearts.h"
#include "game/career/level/RewardFlight.h"
#include "game/core/Localization.h"
#include "game/home/menus/TopBarControl.h"

namespace tc {

namespace {

constexpr int kCoinsPerShower = 10;
constexpr float kCoinGap = 0.05F;
/// The window's backdrop has covered the pitch by then.
constexpr float kCameraOffDelay = 0.3F;
constexpr float kTopUpPerSecond = 0.5F;
constexpr float kButtonSpread = 69;
/// How long the counted result stays in view before the prize wheel comes over it.
constexpr float kResultReadingSeconds = 0.6F;
/// A coin that never lands must not keep the wheel away.
constexpr double kLongestCoinWait = 4;

void playClip(const Component& component) { component.object().require<Animation>().play(); }

void showAt(Object& button, float x) {
    rectOf(button).setAnchoredPosition({x, rectOf(button).anchoredPosition().y});
    button.setActive(true);
}

// Clicks are cut off at once, while the button is still animating away. A button that was never
// shown plays nothing.
void popOut(Object& button) {
    button.getOrAdd<CanvasGroup>().blocksRaycasts = false;
    if (button.activeSelf()) button.require<Animation>().play("PopOut");
}

} // namespace

// Splits a total into ten equal loads and a remainder that together make up the rounded total. 23
// gives ten loads of 2 and a last one of 3; 27 gives nine of 3 and two of 0; 4 gives ten of 0 and
// a last one of 4.
std::vector<int> coinLoads(float total) {
    const int share = roundToInt(total / kCoinsPerShower);
    int left = roundToInt(total);
    std::vector<int> loads;
    for (int i = 0; i < kCoinsPerShower; ++i) left -= loads.emplace_back(std::min(share, left));
    loads.push_back(left);
    return loads;
}

void AfterGameScript::OpenWindow() {
    // A second call while the window is open must not start the count or the loss of hearts again.
    if (object().activeSelf()) return;
    LevelManager::gameDone = true;
    LevelManager::SettleFireball();
    Time::setScale(1);
    const bool training = LevelManager::LevelInt == 0;
    levelCompletedText->text = localized(training ? "Map.Training" : "Result.Complete");
    levelIntText->text = training ? "" : std::to_string(LevelManager::LevelInt);
    wonArt->setActive(lvlManager->trophyInt > 0);
    livesCostText->text = std::to_string(lvlManager->cost);
    UpdateTexts();
    object().setActive(true);
    if (lvlManager->trophyInt == 0) BeLost();
    if (AudioToStop) AudioToStop->stop();
    startRoutine(AfterLevel());
    if (gameCamera) after(kCameraOffDelay, [this] { gameCamera->setEnabled(false); });
}

void AfterGameScript::BeLost() {
    levelCompletedText->text = "Level Failed";
    lostArt->setActive(true);
    // The handle is kept so that `settle` can wait until the last heart is taken.
    paying = startRoutine(SubstractHearts());
}

Routine AfterGameScript::SubstractHearts() {
    // Counts in a local and leaves `lvlManager->cost` whole, since a replay is priced by it
    // afterwards.
    for (int left = lvlManager->cost; left > 0; --left) {
        takeHearts(1);
        TopBarControl::UpdateTopBar(true);
        flights->moveHeart(*LifeTopBar, *playButtonLife, 250);
        co_await seconds(0.1F);
    }
}

Routine AfterGameScript::AfterLevel() {
    const auto total = static_cast<float>(LevelManager::totalGoals);
    int lit = 0;
    // With nothing to count, there is nothing to wait for.
    for (float elapsed = total > 0 ? 0 : animationTime; elapsed < animationTime;) {
        if (!countSound->isPlaying()) countSound->play();
        co_await nextFrame();
        elapsed += Time::delta();
        // The clamp makes the last pass reach `total` exactly, so a threshold equal to the total
        // is still met. With 200 points and an `animationTime` of 2, one second in shows 100.
        const float points = total * clamp01(elapsed / animationTime);
        pointsText->text = std::to_string(roundToInt(points));
        barFiller->fillAmount = std::min(barFill(points, lvlManager->Req, kResultBarMarks), kResultBarMarks.back());
        // Several thresholds passed in one frame are awarded one after the other. The count stands
        // still meanwhile, as `elapsed` grows by a single frame's time after each wait.
        for (; lit < lvlManager->trophyInt && points >= static_cast<float>(lvlManager->Req.at(lit)); ++lit)
            co_await awardStar(lit);
    }
    countSound->stop();

    // The count stops at the bar's last mark; with all stars won the rest fills up at half a bar
    // per second, so 0.8 to 1 takes 0.4 seconds.
    while (lit == kMaxStars && barFiller->fillAmount < 1) {
        barFiller->fillAmount = std::min(barFiller->fillAmount + kTopUpPerSecond * Time::delta(), 1.0F);
        co_await nextFrame();
    }
    // The wheel pays by the level's number, which training has none of.
    if (lit == kMaxStars && spinWheel && LevelManager::LevelInt > 0) {
        // The wheel covers the result: let the third star settle and the chests' coins reach the counter first.
        const double giveUpAt = Time::now() + kLongestCoinWait;
        co_await until([this, giveUpAt] { return (coinsInFlight_ == 0 && starsStill()) || Time::now() > giveUpAt; });
        co_await seconds(kResultReadingSeconds);
        spinWheel();
    } else {
        showEndButtons();
    }
}

bool AfterGameScript::starsStill() const {
    return std::ranges::none_of(star,
                                [](const Ref<Image>& lit) { return lit->object().require<Animation>().isPlaying(); });
}

Routine AfterGameScript::awardStar(int index) {
    countSound->stop();
    playClip(*star.at(index));
    co_await seconds(0.1F);
    star.at(index)->sprite = starOn;
    // Each star sounds higher than the one before: 1, 1.25, then 1.5.
    starSound->pitch = 1 + 0.25F * static_cast<float>(index);
    starSound->play();
    co_await seconds(0.1F);
    playClip(*chest.at(index));
    co_await seconds(0.1F);
    chest.at(index)->sprite = chestOn;
    chestSound->play();
    // Started without waiting, so the coins fly while this routine goes on.
    startRoutine(Collect(index, lvlManager->Rew.at(index)));
    // Longer than the ten launches, which take about 10 × 0.05 = 0.5 seconds, so one chest has
    // sent its coins before the next star or the buttons appear.
    co_await seconds(0.6F);
}

Routine AfterGameScript::Collect(int chestNumber, int rewAmount) {
    // Kept as a fraction so that small rewards are not lost: 25 coins fly as ten of 2.5. Rounding
    // happens where the total is shown or split.
    const float share = static_cast<float>(rewAmount) / kCoinsPerShower;
    for (int i = 0; i < kCoinsPerShower && rewAmount > 0; ++i) {
        ++coinsInFlight_;
        flights->moveCoin(chest.at(chestNumber)->object(), *finalCoin, guarded(*this, [this, share] {
                              --coinsInFlight_;
                              totalRecivedCoins += share;
                              UpdateTexts();
                          }));
        co_await seconds(kCoinGap);
    }
}

// Without a star the choice is home or replay, with some it is replay or collect, and with all of
// them collect stands alone in the middle.
void AfterGameScript::showEndButtons() {
    const int stars = lvlManager->trophyInt;
    if (stars == 0) {
        showAt(*finalButtons[kHome], -kButtonSpread);
        showAt(*finalButtons[kReplay], kButtonSpread);
        return;
    }
    if (stars < kMaxStars) showAt(*finalButtons[kReplay], -kButtonSpread);
    showAt(*finalButtons[kCollect], stars < kMaxStars ? kButtonSpread : 0);
    finalButtons[kDouble]->setActive(lvlManager->Rew[0] > 0);
}

void AfterGameScript::DoCollectx2() {
    // `leaving` is tested first, so a press that comes too late does not set `doubled`, which
    // `HideButtons` reads. The exchange lets a second press fall through.
    if (leaving || std::exchange(doubled, true)) return;
    popOut(*finalButtons[kDouble]);
    doubling = startRoutine(Duplicate());
}

Routine AfterGameScript::Duplicate() {
    constexpr int kSteps = 10;
    // Coins still in the air would be missing from `single` and so would not be doubled.
    co_await flights->allLanded();
    const float single = totalRecivedCoins;
    for (int step = 1; step <= kSteps; ++step) {
        // Each step is worked out from `single`, not added to the last, so no error builds up: 30
        // goes 33, 36 and so on to 60.
        totalRecivedCoins = single + single * static_cast<float>(step) / kSteps;
        UpdateTexts();
        co_await seconds(0.1F);
    }
}

void AfterGameScript::LoadNextScene(bool home) {
    if (leaving) return;
    // Too few hearts opens `Carrusel` and leaves `leaving` false, so the player can press again.
    // Exactly `cost` hearts are enough.
    if (!home && DataSaver::instance->hearts < static_cast<float>(lvlManager->cost))
        return lvlManager->Carrusel->setActive(true);
    leaving = true;
    startRoutine(PrepareToLoad(home));
}

// The order matters: hearts are paid while the buttons are still in view, `settle` completes the
// coin total, and only then does `FinalCollect` split it.
Routine AfterGameScript::PrepareToLoad(bool home) {
    if (!home) co_await payForReplay();
    HideButtons();
    co_await settle();
    co_await FinalCollect();
    EndAnimations();
    if (home) {
        lvlManager->LoadHome();
    } else {
        lvlManager->ReloadLevel(true);
    }
}

// Counting `cost` down is what keeps the level from taking the hearts a second time.
Routine AfterGameScript::payForReplay() {
    // `left` counts hearts sent, while `cost` drops only as each one lands. Looping on `cost`
    // itself would take too many. `settle` waits for the landings before the level reloads.
    for (int left = lvlManager->cost; left > 0; --left) {
        takeHearts(1);
        TopBarControl::UpdateTopBar(false);
        flights->moveHeart(*LifeTopBar, *buttonHeart, 140,
                           guarded(*this, [this] { livesCostText->text = std::to_string(--lvlManager->cost); }));
        // The last heart gets a longer wait before the buttons go: a cost of 3 takes 0.2 + 0.2 +
        // 0.9 seconds.
        co_await seconds(left > 1 ? 0.2F : 0.9F);
    }
}

/// However quick the player is, every coin and heart is counted before the total leaves.
Routine AfterGameScript::settle() {
    // The routines come first because `SubstractHearts` launches flights itself; waiting for the
    // landings first could miss its later hearts.
    co_await until([this] { return !paying.running() && !doubling.running(); });
    co_await flights->allLanded();
}

Routine AfterGameScript::FinalCollect() {
    // The split is made once, from the total at this moment; coins added later would not be paid
    // out.
    const std::vector<int> loads = coinLoads(totalRecivedCoins);
    for (const int load : loads) {
        log::info("GotHere");
        if (load < loads.front()) log::info("GotHereE");
        // Empty loads send no coin and cost no time, so a total of 0 passes straight through.
        if (load == 0) {
            log::info("GotHere2");
            continue;
        }
        flights->payCoin(*finalCoin, *topBarCoin, static_cast<float>(load));
        totalRecivedCoins -= static_cast<float>(load);
        UpdateTexts();
        co_await seconds(kCoinGap);
    }
    co_await flights->allLanded();
}

void AfterGameScript::HideButtons() const {
    for (const EndButton button : {kHome, kReplay, kCollect}) popOut(*finalButtons.at(button));
    // `DoCollectx2` has already sent this button away if it was used, and its animation must not
    // play twice.
    if (!doubled) popOut(*finalButtons[kDouble]);
}

void AfterGameScript::EndAnimations() const {
    if (topBar) topBar->play("TopBarOut");
    object().require<Animation>().play("AfterGameOut");
}

void AfterGameScript::UpdateTexts() const {
    totalCoinsAmountText->text = std::to_string(roundToInt(totalRecivedCoins));
}

} // namespace tc
