#pragma once

#include "engine/scene/Component.h"

namespace tc {

/// Makes the button beside it rest for a moment after each click, so that a double tap spends only once.
class ButtonRest final : public Component {
    void onEnable() override;
    void onDisable() override;
};

} // namespace tc
