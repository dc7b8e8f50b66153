#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace tc {

/// Holds the splash for a moment, and goes on to the consent screen or, through the opening ad, to the game.
class TarskSpalshSceneLoader final : public Component {
public:
    std::string MainScene;
    /// In seconds.
    int TimeToWait = 0;

private:
    void start() override { startRoutine(moveOn()); }
    Routine moveOn();
};

} // namespace tc
