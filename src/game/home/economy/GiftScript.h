// A gift box on the career map. It comes alive when its level is the next to play, and is given once.
#pragma once

#include "engine/scene/Component.h"

namespace tc {

class HomeStartActionController;
class WindowReward;

class GiftScript final : public Component {
public:
    int rewardLevel = 0;
    /// Diamonds.
    int rewAmountB = 0;
    Ref<WindowReward> rewWindow;
    Ref<HomeStartActionController> homeStarter;
    /// It is alive, and can be opened.
    bool isActive = false;

    /// When the map is set up.
    void SetGift();
    void StartWindow();
};

} // namespace tc
