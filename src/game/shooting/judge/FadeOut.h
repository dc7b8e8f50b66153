// Fades its object's material out over about a hundred frames whenever it is shown, and then hides it again.
#pragma once

#include "engine/scene/Component.h"

namespace tc {

class FadeOut final : public Component {
    void onEnable() override { startRoutine(fade()); }
    Routine fade();
};

} // namespace tc
