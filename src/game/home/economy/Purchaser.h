// The game's client of the store: it starts purchases, and credits those that complete.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

#include <string>
#include <string_view>

namespace tc {

struct Product;

class Purchaser final : public Component {
public:
    inline static Ref<Purchaser> Instance;
    /// After a premium shot has been added to the preference "PremiumShot".
    inline static Event<> onPremiumShotBought;

    /// Does nothing once the store is initialised.
    static void InitializePurchasing();
    static bool IsInitialized();
    /// The price as the store writes it.
    static std::string FetchingPrices(std::string_view productID);

    /// For the buttons of every product, consumable or not.
    void BuyConsumable(const std::string& purchaseID) const;
    void BuyNoAdsButton() const;
    static void BuyProductID(std::string_view productId);
    static void RestorePurchases();

    /// Shows the stock of fireballs on the running level's counter, if there is one.
    static void UpdateFireballsText();

private:
    void awake() override { Instance = this; }
    void start() override { InitializePurchasing(); }

    static void ProcessPurchase(const Product& product);
};

/// On a text, which it fills with the price of its product when it starts.
class AutoPricer final : public Component {
public:
    std::string productIDandroid;

    void BuyProduct() const { Purchaser::Instance->BuyConsumable(productIDandroid); }

private:
    void start() override;
};

} // namespace tc
