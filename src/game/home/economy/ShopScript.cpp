/*
 * Trades diamonds for packs of hearts or coins, and fills two labels with diamond amounts. Each
 * purchase method hands its pack table and the matching balance to sell, which checks the price
 * and moves the amounts; the caller then saves and redraws the top bar, whether or not anything
 * was sold.
 */
#include "game/home/economy/ShopScript.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "game/core/DataSaver.h"
#include "game/home/ads/VideoAds.h"
#include "game/home/economy/Products.h"
#include "game/home/menus/TopBarControl.h"

namespace tc {

void ShopScript::start() {
    for (const auto& stamp : NoAdsStamps) stamp->setActive(false);
}

void ShopScript::PurchaseHearts(int itemNubmer) const {
    DataSaver& player = *DataSaver::instance;
    sell(kHeartPacks, itemNubmer, player.hearts);
    // sell changes the hearts through a plain reference, so the change is announced here.
    player.heartsChanged();
    player.SaveData();
    TopBarControl::UpdateTopBar(true);
}

void ShopScript::PurchaseCoins(int itemNubmer) const {
    DataSaver& player = *DataSaver::instance;
    sell(kCoinPacks, itemNubmer, player.coins);
    player.SaveData();
    TopBarControl::UpdateTopBar(true);
}

// The balance is the player's own field, changed in place. An unknown item leaves both balances
// alone.
void ShopScript::sell(std::span<const DiamondPack> packs, int item, float& balance) const {
    DataSaver& player = *DataSaver::instance;
    player.buyEvent.SetScene(scenes().activeName());
    player.buyEvent.SetLevel(player.GetMaxLevel());
    if (item < 0 || item >= std::ssize(packs)) return;

    const DiamondPack& pack = packs[item];
    // Having exactly the price is enough: 50 diamonds buy a pack that costs 50 and leave 0.
    if (player.diamonds < static_cast<float>(pack.price)) {
        noDiamondsWindow->setActive(true);
        return;
    }
    balance += static_cast<float>(pack.amount);
    player.diamonds -= static_cast<float>(pack.price);
    player.buyEvent.SetProduct(std::string{pack.code});
    player.buyEvent.SendEvent();
}

void ShopScript::CloseScrollShop() const {
    const auto& click = object().require<AudioSource>();
    click.playOneShot(click.clip);
    object().setActive(false);
    if (mainMenu && mainMenu->activeSelf()) TopBarControl::HideBanner();
}

void DiamondPrice::start() {
    const DataSaver& player = *DataSaver::instance;
    // Worked out once at start; the label does not follow later progress.
    object().require<Text>().text = std::to_string(videoDiamonds(player.currentStage, player.completedLevels));
}

void AutoText::start() {
    // With 12 completed levels this reads "24 Diamonds".
    object().require<Text>().text = std::to_string(2 * DataSaver::instance->completedLevels) + " Diamonds";
}

} // namespace tc
