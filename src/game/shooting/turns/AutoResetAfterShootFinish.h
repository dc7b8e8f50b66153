// Has the next turn prepared a moment after each verdict, unless somebody else prepares one first.
#pragma once

#include "engine/scene/Component.h"

namespace tc {

class AutoResetAfterShootFinish final : public Component {
public:
    /// Game seconds.
    float resetAfter = 1.5F;
    bool RandomNewPos = true;

private:
    void onEnable() override;
};

} // namespace tc
