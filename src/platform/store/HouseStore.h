// A store that charges nothing: it shows a sheet that says so, and grants whatever the player confirms.
// The prices that it shows are those of `content/tables/prices.csv`.
#pragma once

#include "engine/scene/Component.h"
#include "platform/ServiceMode.h"
#include "platform/store/Store.h"

#include <map>

namespace tc {

/// The confirmation on screen. It sits on a canvas of its own, which the game fills; the game's frames stop under it.
class StoreSheet final : public Component {
public:
    Product product;
    Event<bool> onAnswered;

    void answer(bool confirmed) { onAnswered.raise(confirmed); }

private:
    void update() override;
};

class HouseStore final : public Store, private Lifetime {
public:
    using Design = std::function<void(StoreSheet&)>;

    HouseStore(ServiceMode mode, Design design);

    void initialize(std::vector<Product> catalogue) override;
    bool isInitialized() const override { return !catalogue_.empty(); }
    const Product* find(std::string_view id) const override;
    void initiatePurchase(const Product& product) override;

private:
    void stock(std::vector<Product> catalogue);
    void conclude(const Product& product, bool confirmed);

    ServiceMode mode_;
    Design design_;
    std::map<std::string, float, std::less<>> prices_;
    std::vector<Product> catalogue_;
    Ref<StoreSheet> sheet_;
};

} // namespace tc
