// The wardrobe's extras for diamonds: premium kits, which replace the national team's kit, and victory dances.
// Each button is one id of its family. A family's record of what is owned and worn lives in a static, is read from
// the preference store on first use, and is written at the panel's save points and on every purchase.
#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "game/home/wardrobe/WardrobeRecords.h"

#include <array>
#include <optional>

namespace tc {

class Animator;
class Button;
class Image;

/// What the buttons of one family share.
struct ExtrasFamily {
    ExtrasFamily(std::string_view preference, int ids, int diamonds, std::string_view purchase)
        : key(preference), count(ids), price(diamonds), event(purchase) {}

    std::string_view key;
    /// Ids from 0 to one below this.
    int count;
    /// In diamonds.
    int price;
    /// The analytics event of a purchase.
    std::string_view event;

    bool needToSave = false;
    /// The id on show on the model.
    int idViewing = 0;

    Adquisitions& record();
    void replace(Adquisitions adquisitions) { record_ = std::move(adquisitions); }
    /// Writes the record at once.
    void save();
    /// Writes it when it has changed.
    void savePoint();

private:
    std::optional<Adquisitions> record_;
};

class ExtrasButton : public Component {
public:
    int id = 0;
    /// The child "LockIcon" when none is given.
    Ref<Image> LockIcon;
    TexturePtr Candado;
    TexturePtr TickVerde;
    /// The offer of an extra that is not owned.
    Ref<Object> BuyPanel;
    /// Pressed instead of a purchase that the diamonds do not cover.
    Ref<Button> DiamondsButton;

    void Select();
    /// Buys the extra on show. Nothing is taken for one that is owned already.
    void PurchaseSelected();

protected:
    explicit ExtrasButton(ExtrasFamily& family) : family_(family) {}

    /// Puts this id on the model for a look.
    virtual void show() {}
    /// When this id is the worn one and its button appears.
    virtual void shownWorn() {}
    virtual void hiddenWorn() {}
    /// When the button is tapped, before anything else.
    virtual void tapped() {}

private:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    /// Every button of the family refreshes its tick and padlock.
    void refreshSiblings() const;

    ExtrasFamily& family_;
};

/// On a panel of one family's buttons: closing it, however that happens, is a save point.
class ExtrasPanel final : public Component {
public:
    ExtrasFamily* family = nullptr;

private:
    void onDisable() override {
        if (family) family->savePoint();
    }
};

class PremiumVestuario final : public ExtrasButton {
public:
    static constexpr std::string_view PremiumAdquisitionKey = "Premium";
    static constexpr int precioPremium = 3000;
    /// The national kit, and six premium ones.
    static constexpr int kKits = 7;
    using PremiumAdquisitions = Adquisitions;

    static ExtrasFamily& family();
    static PremiumAdquisitions& myPremiumAdquisitions() { return family().record(); }
    static void SavePremiumStatic() { family().save(); }
    static void SavePremium() { family().savePoint(); }

    /// Each model that shows the kit: its shirt, shorts and socks.
    std::vector<std::array<MaterialPtr, 3>> models;

    PremiumVestuario() : ExtrasButton(family()) {}

private:
    void show() override { dress(id); }
    void shownWorn() override { dress(id); }
    void hiddenWorn() override { dress(id); }
    void dress(int kit) const;
};

class VictoriaVestuario final : public ExtrasButton {
public:
    static constexpr std::string_view VictoriasAdquisitionKey = "VictoriasAnim";
    static constexpr int precioVictorias = 1600;
    static constexpr int kDances = 5;
    using VictoriasAdquisitions = Adquisitions;

    static ExtrasFamily& family();
    static VictoriasAdquisitions& myVictoriasAdquisitions() { return family().record(); }
    static void SaveVictoriasAnimStatic() { family().save(); }
    static void SaveVictoriasAnim() { family().savePoint(); }

    /// Its states are the dances, named by their ids, and "Idle".
    Ref<Animator> PlayerAnimator;

    VictoriaVestuario() : ExtrasButton(family()) {}

private:
    void tapped() override;
    void shownWorn() override;
    void hiddenWorn() override;
};

} // namespace tc
