/*
 * Prices the offer, drains its bar and settles the answer. At wake-up the price and the label are
 * set; each update lowers the bar, and an empty one presses the No button. A paid Yes refills the
 * bar, then either lets the challenge's UI carry on or adds to LevelManager's shared count and
 * doubles the price.
 */
#include "game/career/level/ContinueTimer.h"

#include "engine/animation/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/career/LevelManager.h"
#include "game/career/challenge/ChallengeLevelUI.h"
#include "game/core/DataSaver.h"
#include "game/home/menus/TopBarControl.h"

namespace tc {

namespace {

constexpr int kExtraShots = 3;
constexpr int kExtraSeconds = 15;
constexpr float kDrainPerFrame = 0.002F;
/// Keeps the doubling from overflowing.
constexpr int kHighestPrice = 1'000'000'000;

int extraOnOffer() {
    if (LevelManager::LevelGameMode == LevelManager::GameMode::Challenge) return 1;
    return LevelManager::Timer ? kExtraSeconds : kExtraShots;
}

} // namespace

// Up to level 40 the rate rises by one every five levels: level 7 costs (1 + 2) * 7 = 21 and level
// 40 costs 400. Beyond that it is ten a level, so 41 costs 410, held at 990 from level 99 on.
int continuePrice(int level) { return level <= 40 ? (level / 5 + 2) * level : std::min(10 * level, 990); }

void ContinueTimer::awake() {
    setPrice(continuePrice(LevelManager::LevelInt));
    rewText->text = "+" + std::to_string(extraOnOffer());
    if (!LevelManager::Timer) rewIcon->sprite = shoeSprite;
}

void ContinueTimer::setPrice(int diamonds) {
    diamondCost = std::min(diamonds, kHighestPrice);
    CostText->text = std::to_string(diamondCost);
}

void ContinueTimer::update() {
    if (!waitingforbuying) Filler->fillAmount = std::max(Filler->fillAmount - kDrainPerFrame, 0.0F);
    // The flag is touched only once the bar is empty, so the refusal goes out a single time.
    if (Filler->fillAmount > 0 || std::exchange(called, true)) return;
    NoButt->click();
    object().setActive(false);
}

void ContinueTimer::OhTheyClickedYes() {
    DataSaver& player = *DataSaver::instance;
    if (player.diamonds < static_cast<float>(diamondCost)) {
        object().require<Animation>().play("MiniShopIn");
        waitingforbuying = true;
        return;
    }

    player.diamonds -= static_cast<float>(diamondCost);
    TopBarControl::UpdateTopBar(true);
    object().setActive(false);
    // The next offer, in a challenge too, gives the player the whole of its time again.
    Filler->fillAmount = 1;
    // Leaves before the doubling, so a challenge's price stays the same.
    if (challengeUI) return challengeUI->BuyShoot();

    LevelManager::currShoots += static_cast<float>(extraOnOffer());
    LevelManager::gameDone = false;
    setPrice(2 * diamondCost);
}

} // namespace tc
