#pragma once

#include "game/shooting/Modes.h"

namespace tc {

class Text;

/// The label that slides in on the pitch when the active mission has moved on.
class MissionShowerScript final : public MissionDisplay {
public:
    Ref<Text> MyText;

    void UpdateText() override;

private:
    bool completed = false;
};

} // namespace tc
