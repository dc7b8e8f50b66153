// The keeper's measuring stick: an invisible body that holds the dive he would make now, at the moment it meets the
// ball. Its state is as long as that dive takes to get there, and its hands show how far it reaches.
#pragma once

#include "engine/scene/Object.h"

namespace tc {

class Animator;

class GoalKeeperClone final : public Component {
public:
    inline static Ref<GoalKeeperClone> share;

    Ref<Animator> animator;
    Ref<Object> _pointLeft;
    Ref<Object> _pointRight;

    /// Metres across the goal, from his place to each hand.
    float nearDistanceLeft() const { return reachOf(*_pointLeft); }
    float nearDistanceRight() const { return reachOf(*_pointRight); }

private:
    void awake() override { share = this; }

    float reachOf(const Object& hand) const { return std::abs(hand.position().x - object().position().x); }
};

} // namespace tc
