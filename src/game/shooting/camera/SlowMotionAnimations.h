// Sits on the kicker, to pace his clips through a slow motion. The game's clock already slows every clip with the
// slow motion, so all it does is keep hold of his animations.
#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Curve.h"

namespace tc {

class SlowMotionAnimations final : public Component {
public:
    Ref<Animator> Anitor;
    /// How the kick's pace would change over the slow motion. Not read.
    Curve Curvy;

    /// The kick begins: the clock paces it.
    void StartKick() {}

private:
    void start() override { Anitor = object().get<Animator>(); }
};

} // namespace tc
