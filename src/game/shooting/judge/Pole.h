// A post or the bar. It reports the ball's touches, and in the post mode glows and shows what each was worth.
#pragma once

#include "engine/scene/Component.h"
#include "game/shooting/judge/Area.h"

namespace tc {

class Text;

class Pole final : public Component {
public:
    explicit Pole(Area part) : _myPole(part) {}

    Ref<Object> myGlow;
    /// Its object has the clip of a hit.
    Ref<Text> txt;

    void onCollisionEnter(const Collision& collision) override;

private:
    void start() override;

    Area _myPole;
};

} // namespace tc
