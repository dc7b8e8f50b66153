// The wardrobe window, "Vestuario" under "Canvas": five categories of gear, previewed on a model, bought with coins
// and equipped. The codes of `DataSaver::equipments` say what is offered, owned and worn; every pitch dresses its
// kicker from them (`PlayerSkinMaterial`).
#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

#include <array>
#include <string>
#include <vector>

namespace tc {

class AudioSource;
class Button;
class Image;
class Text;

class CustomizationManager final : public Component {
public:
    /// Only the first five have codes; trails follow the ball, and socks the shorts.
    enum GearType { SHIRT, PANTS, BOOTS, BALLS, SKINS, TRAILS, SOCKS };
    static constexpr int kCategories = 5;

    static constexpr int locked = 0;
    static constexpr int bought = 2;
    static constexpr int equipped = 3;

    /// By ball: how much more a goal with it is worth in the career.
    static constexpr std::array<float, 15> BallPointsMultiplicator{1, 1, 1, 1,     1,     1,     1,   1,
                                                                   1, 1, 1, 1.25F, 1.25F, 1.25F, 1.5F};
    /// 1 for a ball outside the table.
    static float ballFactor(int ball);
    /// The category's worn item: the last one with the code `equipped`, or else 0. Above 4 reads the skins.
    static int GetUsingIndex(int category);
    /// Such as "BALLS".
    static const char* gearName(int category);

    struct Objetos {
        /// By item; the grid shows no more items than there are icons.
        std::vector<TexturePtr> imagen;
        /// Coins, by item.
        std::vector<int> precio;
    };

    std::string game = "WorldCup";
    std::array<Objetos, kCategories> imagenes;
    /// The model's materials, by category; the ball's is unused in the World Cup game, which has two shapes.
    std::array<MaterialPtr, kCategories> tempMats;
    MaterialPtr viewSocks;
    MaterialPtr viewEsf;
    MaterialPtr viewHex;
    /// The streak behind the model's ball.
    MaterialPtr viewTrail;
    Ref<Object> sphereBall;
    Ref<Object> hexBall;
    TexturePtr checkedSprite;
    TexturePtr lockedSprite;
    /// By category: the picture of the notice for an item that is not offered.
    std::array<TexturePtr, kCategories> toUnlockIcons;
    /// The price and the buy button.
    Ref<Object> toDisable;
    /// Its first child is an image.
    Ref<Object> unlockWarning;
    /// Slot i is child i: its child 0 is the icon and its child 1 the lock or the tick.
    Ref<Object> content;
    Ref<Text> priceText;
    Ref<Object> noCoinsWindow;
    Ref<AudioSource> audioSource;
    Ref<Text> BallMultiplicatorText;
    /// Shown only in one mode.
    std::vector<Ref<Object>> SoloModoClasico;
    std::vector<Ref<Object>> SoloModoOnline;
    Ref<Button> PremiumButton;
    Ref<Button> TshirtButton;

    int selectedItemNumber = 0;
    int selectedItemType = 0;

    /// Coins have bought the item on show, which the model now wears.
    Event<> onPurchased;

    /// Dresses the model in the equipped gear; the hand-over of the start-up calls it.
    void SetMaterials();
    /// A category's tab.
    void SelectItemsType(int itemType);
    /// A slot of the grid: previews an item that is not owned, and equips one that is.
    void SelectEquip(int number);
    /// Buys the item on show, if it is for sale and the coins cover it.
    void PurchaseSelected();
    /// Opens the window, on the premium kits when online and on the shirts otherwise.
    void SetIsOnline(bool isOnline);
    /// Takes off whatever is only being previewed.
    void ViewCurrent();
    /// Saves when an equipped item changed since the model was last dressed.
    void SaveEquipment();

    bool initialized() const { return initialized_; }
    const std::vector<int>& currentGear() const { return currentGear_; }

private:
    void awake() override;
    void start() override;
    /// The back key closes the window, before anything behind it sees the key.
    void update() override;
    /// However the window is closed.
    void onDisable() override;

    void SetUsingIndex(int itemNumber);
    void CheckLocks() const;
    void CheckSelected() const;
    /// The code of an item of the category on show; below 0 for one outside the lists.
    int codeOf(int item) const;
    void showBallFactor(int ball) const;
    /// Puts this item's textures on the model.
    void dress(int category, int item);
    void pressTab(bool online) const;

    int maxEquips_ = 0;
    bool isWorldCup_ = true;
    Color unlockedColor_ = kWhite;
    Color lockedColor_{0.25F, 0.25F, 0.25F, 1};
    std::vector<int> currentGear_;
    bool initialized_ = false;
    bool doNotSave_ = false;
    bool pendingOnline_ = false;
    bool pendingOpen_ = false;
};

} // namespace tc
