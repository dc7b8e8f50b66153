// The window that a map gift opens. It pays its diamonds through ten flying icons.
// Whatever it still owes when the scene or the game ends, it pays there and then.
#pragma once

#include "engine/scene/World.h"

#include <array>

namespace tc {

class AudioSource;
class HomeStartActionController;
class Text;

class WindowReward final : public Component {
public:
    /// Makes a diamond with a `CoinToTarget`.
    Template rewardIcon;
    /// The parent of the icons, and the counter that they fly to.
    Ref<Object> sourceB;
    Ref<Object> targetB;
    /// The diamonds that have yet to leave.
    Ref<Text> B;
    /// The icons take turns to ring on these.
    std::array<Ref<AudioSource>, 2> audioSource;
    Ref<HomeStartActionController> homeStarter;

    void open(int diamonds);
    /// A second press does nothing.
    void StartCollect();
    static void SaveProgress();

private:
    void onDisable() override { payRest(); }
    void onQuit() override { payRest(); }

    Routine pay();
    void sendIcon(int number, int worth);
    void payRest();

    int rewToGiveB = 0;
    bool collected = false;
};

} // namespace tc
