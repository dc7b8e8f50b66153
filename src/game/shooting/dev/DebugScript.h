// Books a goal of a chosen value without a kick, to try what follows a score.
#pragma once

#include "engine/scene/Object.h"

namespace tc {

class Text;

class DebugScript final : public Component {
public:
    int currPoints = 0;
    Ref<Text> scoreText;

    /// Down the steps 100, 50, 25, 0 and round again.
    void RemovePoints();
    /// Up the steps 0, 25, 50, 100, and no further.
    void AddPoints();
    void Goal() const;

private:
    void start() override { RemovePoints(); }
    void showPoints() const;
};

} // namespace tc
