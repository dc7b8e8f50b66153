/*
 * Builds a window as a hidden tree: a dimmer over the screen, a panel with a ribbon on it, and a
 * closer that holds the sound. Showing the root plays the opening clip; a button bound by
 * closeOn() calls the closer to close it. Both clips drive the fade, the panel's scale and its
 * touch state, so a change at the end of one needs a look at the start of the other.
 */
#include "scenes/kit/Window.h"

#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "game/home/menus/AnimationCloser.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/Clips.h"
#include "scenes/kit/Surfaces.h"

namespace tc::kit {

namespace {

/// A closing window takes no more presses, but goes on blocking those meant for what is behind it.
void setTouchable(Object& panel, float touchable) { panel.getOrAdd<CanvasGroup>().blocksRaycasts = touchable > 0; }

// Sets back what closing() leaves behind, a clear window and a panel at 0.8 that takes no touches,
// so the same window can open again. The tracks after on("Panel") find that child by its name, so
// renaming the panel means changing both clips.
AnimationClip opening(AnimationCloser& closer) {
    return AnimationClip{"OpenAnim"}
        .event(0, guarded(closer, [&closer] { closer.PlayOpenSound(); }))
        .track({{0, 0}, {0.14F, 1}}, setAlpha)
        .on("Panel")
        .track({{0, 1}}, setTouchable)
        .scale({{0, 0.7F}, {0.3F, 1, Ease::OutBack}});
}

// The panel stops taking touches at 0 s, ahead of the fade. The dimmer is its sibling and not its
// child, so it goes on blocking meanwhile.
AnimationClip closing() {
    return AnimationClip{"CloseAnim"}
        .track({{0.04F, 1}, {0.18F, 0}}, setAlpha)
        .on("Panel")
        .track({{0, 0}}, setTouchable)
        .scale({{0, 1}, {0.18F, 0.8F, Ease::InBack}});
}

} // namespace

Object& dimmer(Object& parent) {
    Image& veil = shape(parent, "Dimmer", place::fill(), kWell.withAlpha(0.72F));
    veil.bleed = Bleed::Screen;
    veil.raycastTarget = true;
    return veil.object();
}

Window window(Object& parent, std::string name, const Caption& caption, Vec2 size, Gradient tone) {
    Object& root = addRect(parent, std::move(name));
    // Hidden before it has any parts, so that the opening clip does not start while the window is
    // being built.
    root.setActive(false);
    dimmer(root);
    Object& body = panel(root, "Panel", place::centre({0, -8}, size)).object();
    Text& heading = ribbon(body, "Ribbon", caption, place::top({0, 0}, {size.x - 76, 44}), tone);

    auto& closer = root.add<AnimationCloser>();
    closer.audioSource = root.add<AudioSource>();
    closer.openWindow = assets::sound("Sounds/window");
    // The opening clip goes in first, since the first one is the default that plays on showing.
    playWhenShown(root, opening(closer)).addClip(closing());
    return {root, body, heading, closer};
}

Button& Window::addCloseButton() const { return closeOn(closeButton(body, place::topRight({-8, -6}, {35, 39}))); }

Button& Window::closeOn(Button& button) const { return button.onClick(closer, &AnimationCloser::CloseWindow); }

} // namespace tc::kit
