// Gives a kick its sounds: the boot, the wall, the keeper's gloves, the goal's signal and the crowd.
#pragma once

#include "engine/scene/Component.h"

namespace tc {

class SimpleSoundLogic final : public Component {
    void onEnable() override;
};

} // namespace tc
