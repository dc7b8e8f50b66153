// The fireball offer: one for a video, or a pack for money.
#pragma once

#include "engine/scene/Component.h"

namespace tc {

class Text;

class FreeFireBalls final : public Component {
public:
    /// Home visits in this run, counted up to `MaxTimes`.
    inline static int TimesCameHome = 0;

    /// In a level the fireball is lit at once. At home the offer opens itself, from visit `MaxTimes` on.
    bool ingame = false;
    int MaxTimes = 0;
    Ref<Text> offerPrice;

    void Video4Fireball();

private:
    void start() override;

    void grantFireball() const;
};

} // namespace tc
