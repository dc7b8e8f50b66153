/*
 * Connects the game to the store. InitializePurchasing subscribes the handlers and registers the
 * catalogue; BuyProductID only starts a purchase, and the store's answer arrives later through
 * onPurchased. ProcessPurchase then credits the contents, reports the sale, turns ads off, saves
 * and refreshes the top bar. The purchase functions are static and work on DataSaver, so an answer
 * does not depend on the scene that asked.
 */
#include "game/home/economy/Purchaser.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "game/career/LevelManager.h"
#include "game/core/DataSaver.h"
#include "game/core/Localization.h"
#include "game/home/economy/Products.h"
#include "game/home/menus/TopBarControl.h"
#include "platform/analytics/Analytics.h"
#include "platform/device/Preferences.h"
#include "platform/store/Store.h"

namespace tc {

namespace {

// Amounts that a product lacks are 0 and add nothing: "oferta_nueva_2" gives 1500 diamonds, 50
// hearts and 30 fireballs, and leaves the coins as they are.
void credit(DataSaver& player, const ProductContents& contents) {
    player.diamonds += static_cast<float>(contents.diamonds);
    player.hearts += static_cast<float>(contents.hearts);
    player.superShots += static_cast<float>(contents.fireballs);
    player.coins += static_cast<float>(contents.coins);
    // The counter reads superShots, so it is refreshed after the addition above.
    if (contents.fireballs > 0) Purchaser::UpdateFireballsText();
    if (contents.premiumShots > 0) {
        // Premium shots are kept in the preferences, not in the player's balances. The new count
        // is written before the event is raised, so listeners can read it.
        prefs().setInt("PremiumShot", prefs().getInt("PremiumShot") + contents.premiumShots);
        Purchaser::onPremiumShotBought.raise();
    }
}

void report(const DataSaver& player, const Product& product) {
    analytics().logEvent("Purchase", {{"Purchased_item", product.id},
                                      {"Completed_levels", player.completedLevels},
                                      {"Scene", scenes().activeName()},
                                      {"Previous_purchases", player.purchasesDone},
                                      {"SessionNumber", player.sessionNumber},
                                      {"DaysPlaying", player.daysPlaying}});
    // Sends the scene, level and product code that ProcessPurchase has put into buyEvent, which is
    // why those are set first.
    player.buyEvent.SendEvent();
    // The social network's app event: the price as the store shows it, in its own currency.
    analytics().logEvent("App Purchase", {{"amount", product.localizedPrice},
                                          {"currency", product.isoCurrencyCode},
                                          {"mygame_packagename", product.id}});
}

} // namespace

void Purchaser::InitializePurchasing() {
    if (IsInitialized() || !DataSaver::instance) return;

    // The player listens, and not this scene's purchaser: an answer may come after the scene has gone.
    const DataSaver& listener = *DataSaver::instance;
    // Several scripts may ask for initialisation before the store is ready. Removing the old
    // subscription first leaves one handler for each event, so a purchase is not credited twice.
    const auto listen = [&listener](auto& event, auto handler) {
        event.unsubscribe(listener);
        event.subscribe(listener, handler);
    };
    listen(store().onInitialized, [] { log::info("OnInitialized: PASS"); });
    listen(store().onInitializeFailed,
           [](const std::string& reason) { log::info("OnInitializeFailed InitializationFailureReason:{}", reason); });
    listen(store().onPurchased, ProcessPurchase);
    listen(store().onPurchaseFailed, [](const Product& product, const std::string& reason) {
        log::info("OnPurchaseFailed: FAIL. Product: '{}', PurchaseFailureReason: {}", product.id, reason);
    });

    std::vector<Product> catalogue;
    catalogue.reserve(kProducts.size());
    // The no_ads product is the one entry with nothing to credit, and the only one registered with
    // false.
    for (const ProductContents& each : kProducts) catalogue.push_back({std::string{each.id}, each.id != kNoAdsProduct});
    // The handlers are in place by now, so the outcome of the initialisation finds them listening.
    store().initialize(std::move(catalogue));
}

bool Purchaser::IsInitialized() { return store().isInitialized(); }

// Gives the localised connecting text before the store is ready, and an empty string, with an
// error in the log, for a product the store does not have.
std::string Purchaser::FetchingPrices(std::string_view productID) {
    if (!IsInitialized()) return localized("Shop.Connecting");
    if (const Product* product = store().find(productID)) return product->localizedPriceString;
    log::error("The store has no product '{}'", productID);
    return {};
}

void Purchaser::BuyConsumable(const std::string& purchaseID) const {
    // The sound answers the press itself, so it plays even if no purchase can be started.
    object().require<AudioSource>().play();
    log::info("{}", purchaseID);
    BuyProductID(purchaseID);
}

void Purchaser::BuyNoAdsButton() const { BuyConsumable(std::string{kNoAdsProduct}); }

void Purchaser::BuyProductID(std::string_view productId) {
    if (!IsInitialized()) {
        log::info("BuyProductID FAIL. Not initialized.");
        return;
    }
    const Product* product = store().find(productId);
    // The product may be missing from the store or not for sale at the moment; either way nothing
    // is started and the balance is untouched.
    if (!product || !product->availableToPurchase) {
        log::info("BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
        return;
    }
    log::info("Purchasing product asychronously: '{}'", product->id);
    store().initiatePurchase(*product);
}

// Restores nothing: both branches only write to the log.
void Purchaser::RestorePurchases() {
    if (IsInitialized()) {
        log::info("RestorePurchases FAIL. Not supported on this platform. Current = Linux");
    } else {
        log::info("RestorePurchases FAIL. Not initialized.");
    }
}

void Purchaser::ProcessPurchase(const Product& product) {
    DataSaver& player = *DataSaver::instance;
    player.buyEvent.SetScene(scenes().activeName());
    player.buyEvent.SetLevel(player.GetMaxLevel());
    // An identifier that is not in kProducts comes back with an empty id, so it credits nothing
    // and sets no product code. The steps after this block run for it all the same.
    if (const ProductContents contents = contentsOf(product.id); !contents.id.empty()) {
        log::info("ProcessPurchase: PASS. Product: '{}'", product.id);
        credit(player, contents);
        player.buyEvent.SetProduct(std::string{contents.code});
    }
    player.purchasesDone += 1;
    report(player, product);

    player.heartsChanged();
    // This stands outside the block above, so any completed purchase turns ads off, a pack of
    // diamonds as well as no_ads.
    player.adsOff = true;
    TopBarControl::HideBanner();
    // Saved after the last change to the player, so one save holds the credit, the purchase count
    // and the ads setting together.
    player.SaveData();
    TopBarControl::UpdateTopBar(true);
}

void Purchaser::UpdateFireballsText() {
    const auto& level = LevelManager::Instance;
    // At home there may be no level, and a level may have no counter; in both cases the stock is
    // left unshown.
    if (level && level->superShotsText)
        level->superShotsText->text = balanceText(static_cast<int>(DataSaver::instance->superShots));
}

// The price is looked up when the text starts, so a store that is not ready by then gives the
// connecting text.
void AutoPricer::start() { object().require<Text>().text = Purchaser::FetchingPrices(productIDandroid); }

} // namespace tc
