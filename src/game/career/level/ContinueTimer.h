// The offer of more shots or seconds for diamonds, when a level runs out. It turns itself down when its bar is empty.
#pragma once

#include "engine/assets/Assets.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace tc {

class Button;
class ChallengeLevelUI;
class Image;
class Text;

/// The diamonds for a level's first continue; each one bought doubles it.
int continuePrice(int level);

class ContinueTimer final : public Component {
public:
    Ref<Image> Filler;
    Ref<Button> NoButt;
    /// It shows the clock until a level counts shots.
    Ref<Image> rewIcon;
    TexturePtr shoeSprite;
    Ref<Text> rewText;
    Ref<Text> CostText;
    /// Only in a challenge, where the offer buys the last kick again.
    Ref<ChallengeLevelUI> challengeUI;
    /// Whenever it is shown.
    Event<> onOffered;

    void OhTheyClickedYes();

private:
    void awake() override;
    void onEnable() override { onOffered.raise(); }
    void update() override;
    void setPrice(int diamonds);

    int diamondCost = 0;
    bool called = false;
    bool waitingforbuying = false;
};

} // namespace tc
