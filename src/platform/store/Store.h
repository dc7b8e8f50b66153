// The in-app purchase service. Every answer comes on the main thread, at the start of a later frame.
#pragma once

#include "engine/scene/Event.h"

#include <string>
#include <string_view>

namespace tc {

struct Product {
    std::string id;
    /// Can be bought again and again.
    bool consumable = true;

    // What the store knows of it.

    bool availableToPurchase = false;
    float localizedPrice = 0;
    std::string localizedPriceString = {};
    std::string isoCurrencyCode = {};
};

class Store {
public:
    /// Is the one that `store()` answers, for as long as it lives.
    Store();
    virtual ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    Event<> onInitialized;
    /// With the reason's name.
    Event<const std::string&> onInitializeFailed;
    Event<const Product&> onPurchased;
    Event<const Product&, const std::string&> onPurchaseFailed;

    virtual void initialize(std::vector<Product> catalogue) = 0;
    virtual bool isInitialized() const = 0;
    /// Null for what the catalogue lacks.
    virtual const Product* find(std::string_view id) const = 0;
    virtual void initiatePurchase(const Product& product) = 0;
};

Store& store();

} // namespace tc
