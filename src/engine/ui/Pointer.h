// Carries the finger and the wheel to the interface's controls.
#pragma once

#include "engine/ui/Widget.h"

namespace tc {

class Pointer {
public:
    /// The control that a finger at this point of the interface's world would press, if any.
    static Control* controlAt(Vec2 point);

    void update();

private:
    void move(Vec2 point);
    void release(Vec2 point);

    Ref<Object> touched_;
    Ref<Control> pressed_;
    Ref<Control> dragged_;
    Vec2 pressPoint_;
};

} // namespace tc
