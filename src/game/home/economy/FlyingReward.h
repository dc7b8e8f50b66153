// What every icon that carries a reward to the top bar shares: it pays exactly once, and what it pays is saved in the
// same frame. One that is hidden or removed on the way, as when the scene or the game ends, pays there and then.
#pragma once

#include "engine/scene/Component.h"

namespace tc {

class FlyingReward : public Component {
public:
    /// The counter to fly to.
    Ref<Object> Target;
    /// World units a second.
    float speed = 100;
    float PointsToGive = 0;
    bool reached = false;

protected:
    /// Adds the icon's worth to the player's balance; answers whether it added anything.
    virtual bool credit() const = 0;

    /// One step of the flight; answers whether the icon is on its target now.
    bool flyTowardsTarget(float distance) const;
    /// Pays and saves, and has the icon removed a second later.
    void land();
    /// One frame of the farewell of an icon that has landed.
    void fade(float growth) const;

private:
    void onDisable() override { payEarly(); }
    void onQuit() override { payEarly(); }
    void payEarly();
    void pay() const;
};

} // namespace tc
