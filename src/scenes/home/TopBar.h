#pragma once

#include "scenes/kit/Buttons.h"

namespace tc {

class Image;
class TopBarControl;

struct TopBar {
    static constexpr float kHeight = 44;

    /// It has the clips "TopBarOut" and "TopBarIn".
    Object& root;
    TopBarControl& control;
    /// Where flying icons land.
    Object& heartTarget;
    Object& coinTarget;
    Object& diamondTarget;
    /// Each counter is a button, with a plus.
    Button& heartsButton;
    Button& coinsButton;
    Button& diamondsButton;
    /// Does nothing until the scene binds it.
    Button& settingsButton;
    /// Switched off; it takes the settings button's place while the shop is open.
    Image& shopSign;
};

TopBar addTopBar(Object& canvas);

} // namespace tc
