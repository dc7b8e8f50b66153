/*
 * Offers a fireball for a rewarded video and shows the price of the 20 pack. Opening by itself
 * depends on a static visit count, while the reward goes through grantFireball both at home and in
 * a level.
 */
#include "game/home/economy/FreeFireBalls.h"

#include "engine/animation/Animation.h"
#include "engine/ui/Text.h"
#include "game/career/LevelManager.h"
#include "game/core/DataSaver.h"
#include "game/home/ads/MacroAdsManager.h"
#include "game/home/economy/Purchaser.h"
#include "game/home/menus/TopBarControl.h"
#include "game/shooting/ball/Shoot.h"

namespace tc {

void FreeFireBalls::start() {
    if (!ingame) {
        // The cap keeps the test below true on later visits: with MaxTimes 3, visits 1 and 2 stay
        // shut, and visit 3 and those after it open the offer.
        TimesCameHome = std::min(TimesCameHome + 1, MaxTimes);
        if (TimesCameHome == MaxTimes) {
            for (Object* part : object().children()) part->setActive(true);
            object().require<Animation>().play();
        }
    }
    Purchaser::InitializePurchasing();
    // Until the store is initialised this is the connecting text, not a price.
    offerPrice->text = Purchaser::FetchingPrices("fireball_20");
}

void FreeFireBalls::Video4Fireball() {
    MacroAdsManager::Instance->ShowRewarded(guarded(*this, [this] { grantFireball(); }), [] {});
}

void FreeFireBalls::grantFireball() const {
    DataSaver& player = *DataSaver::instance;
    player.superShots += 1;
    // Without a running level and a shooter the fireball just joins the stock.
    if (ingame && LevelManager::Instance && Shoot::share) {
        LevelManager::Instance->EnableSuperShootEffects();
        Shoot::share->EnableSuperShoot();
        if (LevelManager::Instance) LevelManager::Instance->EnableSuperShootEffects();
    }
    player.SaveData();
    TopBarControl::UpdateTopBar(true);
}

} // namespace tc
