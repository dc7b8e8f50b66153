#pragma once

#include "engine/scene/Component.h"

namespace tc {

class Text;

/// The label that slides in on the pitch when the active mission has moved on.
class MissionShowerScript final : public Component {
public:
    Ref<Text> MyText;

    void UpdateText();

private:
    bool completed = false;
};

} // namespace tc
