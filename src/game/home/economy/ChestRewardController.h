// The star chest of the home screen, on the object "ChestUnlock". The stars of the last level fly into it one by one;
// a full chest opens and unlocks a wardrobe item; and then the start-up sequence goes on.
//
// Its object has the clips "ChestStars" (the screen dims), "ChestBg" (it clears), "ChestUnlock" and "ChestCollect".
#pragma once

#include "engine/assets/Assets.h"
#include "engine/scene/Component.h"
#include "game/home/economy/ChestTable.h"

namespace tc {

class HomeStartActionController;
class Image;
class Text;

class ChestRewardController final : public Component {
public:
    using Item = ChestItem;

    /// The level's best result before it was played, and the stars won now.
    inline static int previousStars = 0;
    inline static int currentStars = 0;

    std::vector<Item> items = chestTable();
    /// The wardrobe's picture of an item.
    std::function<TexturePtr(const Item&)> iconOf;
    Ref<HomeStartActionController> startActions;

    /// One flying star for each that a level can give. Each flies for two seconds when it is shown.
    std::vector<Ref<Object>> stars;
    /// The star on the bar, whose clip plays when one lands.
    Ref<Object> reciverStar;
    Ref<Text> starsText;
    Ref<Image> starsBar;
    Ref<Image> itemImage;
    /// The lid, and its pictures from shut to open.
    Ref<Image> topPart;
    std::vector<TexturePtr> states;

    void CheckStars();
    /// Does nothing unless a chest stands open.
    void CollectChest();
    void SwitchSprite(int state) const;

private:
    void start() override;

    void unlockMissedItems() const;
    Routine starSequence();
    Routine launchStar(int star, int order, int fillOnLanding);
    Routine landing(int star, float delay, int fill);
    Routine open();
    void finish();

    bool everyChestOpened() const { return currItem >= std::ssize(items); }
    void showFill(int fill) const;
    void play(const char* clip) const;

    /// The chest that is filling, and the stars that it had before this visit.
    int currItem = 0;
    int currStars = 0;
    int pointsToAdd = 0;
    bool standsOpen_ = false;
};

} // namespace tc
