// The diamond shop: hearts and coins for diamonds.
#pragma once

#include "engine/scene/Component.h"

#include <span>

namespace tc {

struct DiamondPack;

/// On the shop window. Its packs can be bought while it is hidden too.
class ShopScript final : public Component {
public:
    Ref<Object> noDiamondsWindow;
    /// Hidden when the shop starts.
    std::vector<Ref<Object>> NoAdsStamps;
    /// The home screen's hub, which shows no banner. Optional.
    Ref<Object> mainMenu;

    /// By the pack's place in `kHeartPacks` and `kCoinPacks`.
    void PurchaseHearts(int itemNubmer) const;
    void PurchaseCoins(int itemNubmer) const;
    void CloseScrollShop() const;

private:
    void start() override;

    void sell(std::span<const DiamondPack> packs, int item, float& balance) const;
};

/// On a text, which it fills with what the video for diamonds pays now.
class DiamondPrice final : public Component {
    void start() override;
};

/// On a text, which it fills with what that video pays in the first stage, and the word for it.
class AutoText final : public Component {
    void start() override;
};

} // namespace tc
