// Prepares the next turn: the ball first, and then everything round it.
#pragma once

#include "engine/scene/Component.h"

namespace tc {

class DemoShoot final : public Component {
public:
    inline static Ref<DemoShoot> share;

    /// A wall goes up for every kick. Levels and matches leave this off, and see to the wall themselves.
    bool _isWallKick = false;

    /// Takes effect at once.
    void setIsWallKick(bool wallKick);
    void Reset(bool shouldRandomNewPos) const;
    /// On this very spot.
    void ResetAt(float x, float z) const;
    void OnClick_NewTurnRandomPosition() const { Reset(true); }
    void OnClick_NewTurnSamePosition() const { Reset(false); }

private:
    void awake() override { share = this; }
    void resetSurroundings() const;
    void placeWall() const;
};

} // namespace tc
