// Slows the game down as the ball nears the goal, on every fourth kick and on every fireball.
#pragma once

#include "engine/scene/Component.h"

namespace tc {

class SlowMotion final : public Component {
public:
    inline static Ref<SlowMotion> share;

    /// Metres from the goal's centre at which it begins.
    float _slowMotionRange = 3;
    float _slowMotionTimeScale = 0.1F;
    /// Real seconds.
    float _slowMotionTime = 6;
    /// Every so many kicks; 0 is every one.
    int _slowMotionAfterCount = 4;

    void reset();
    /// Stop the game's clock, and let it go on at the pace it had.
    void pause();
    void unPause();

private:
    void awake() override { share = this; }
    void onEnable() override;
    void onDestroy() override;
    void fixedUpdate() override;

    void eventShootStart();
    bool shouldBegin() const;

    /// This kick may slow down.
    bool _slowMotion = false;
    bool _slowMotionActive = false;
    float _slowMotionTimeCount = 0;
    int _count = 0;
    float _currentTimeScale = 1;
};

} // namespace tc
