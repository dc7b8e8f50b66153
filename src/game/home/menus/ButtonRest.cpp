/*
 * Each click disables the button for 0.7 seconds of real time, so game time does not affect the
 * rest.
 */
#include "game/home/menus/ButtonRest.h"

#include "engine/ui/Button.h"

namespace tc {

namespace {

constexpr float kRestSeconds = 0.7F;

} // namespace

void ButtonRest::onEnable() {
    auto& button = object().require<Button>();
    button.clicked.subscribe(whileEnabled(), [this, &button] {
        button.interactable = false;
        after(
            kRestSeconds, [&button] { button.interactable = true; }, TimeBase::Real);
    });
}

void ButtonRest::onDisable() {
    // Ends a rest that disabling cuts short.
    if (auto* button = object().get<Button>()) button->interactable = true;
}

} // namespace tc
