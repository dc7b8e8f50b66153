/*
 * Turns presses and releases into a sinking face, a sound and the click handlers, and dims the
 * tint when not interactable.
 */
#include "engine/ui/Button.h"

#include "engine/audio/Mixer.h"

namespace tc {

Button& Button::onClick(std::function<void()> action) {
    clicked.subscribe(this, std::move(action));
    return *this;
}

void Button::affect(Inherited& state) const {
    if (!interactable) state.tint = state.tint * disabledTint;
}

void Button::onPress(Vec2 /*point*/) { setHeld(true); }

void Button::onRelease(bool wasClicked) {
    setHeld(false);
    if (!wasClicked) return;
    mixer().playOnce(sound);
    click();
}

void Button::setHeld(bool held) {
    // Keeps a disable after a release from lifting the face twice.
    if (std::exchange(held_, held) == held) return;
    if (face) face->setLocalPosition(face->localPosition() + kUp * (held ? -sink : sink));
    heldChanged.raise(held);
}

} // namespace tc
