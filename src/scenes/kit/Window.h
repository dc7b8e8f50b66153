#pragma once

#include "engine/ui/Button.h"
#include "scenes/kit/Labels.h"

namespace tc {
class AnimationCloser;
}

namespace tc::kit {

/// A panel under a ribbon, which dims and blocks what is behind it.
struct Window {
    /// Hidden at first; it pops in when shown. It has the clips "OpenAnim" and "CloseAnim".
    Object& root;
    /// The panel, named "Panel". The ribbon covers its top 30 units.
    Object& body;
    Text& title;
    AnimationCloser& closer;

    /// Adds the cross that closes it.
    Button& addCloseButton() const;
    /// Makes `button` close it, after the handlers that it already has.
    Button& closeOn(Button& button) const;
};

Window window(Object& parent, std::string name, const Caption& caption, Vec2 size, Gradient tone = kBlue);

/// Darkens and blocks the whole screen behind its later siblings.
Object& dimmer(Object& parent);

} // namespace tc::kit
