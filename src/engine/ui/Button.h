// A control that is clicked. It needs a graphic that catches touches, on its object or below it.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Event.h"
#include "engine/ui/Widget.h"

namespace tc {

class Button final : public Control {
public:
    Event<> clicked;
    /// For buttons that act while they are held.
    Event<bool> heldChanged;

    /// The part that sinks under the finger, and by how many layout units.
    Ref<Object> face;
    float sink = 3;
    AudioClipPtr sound;
    Color disabledTint{0.62F, 0.64F, 0.7F};

    /// Calls `method` of `target`, with these arguments, for as long as `target` lives.
    template <class Target, class Method, class... Args> Button& onClick(Target& target, Method method, Args... args) {
        clicked.subscribe(target, [&target, method, args...] { std::invoke(method, target, args...); });
        return *this;
    }
    Button& onClick(std::function<void()> action);

    /// Runs the handlers as a finger would, but in silence and whether or not it can be touched.
    void click() const { clicked.raise(); }

    void affect(Inherited& state) const override;
    void onPress(Vec2 point) override;
    void onRelease(bool wasClicked) override;

private:
    void onDisable() override { setHeld(false); }
    void setHeld(bool held);

    bool held_ = false;
};

} // namespace tc
