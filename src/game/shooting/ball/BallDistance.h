// Measures each new kick's distance, for its read-out and for the record of the longest goal.
#pragma once

#include "engine/scene/Component.h"

namespace tc {

class Text;

class BallDistance final : public Component {
public:
    /// Whole metres.
    inline static int balldistance = 0;

    Ref<Object> Ball;
    Ref<Object> PointZero;
    Ref<Text> DistanceText;

private:
    void update() override;
};

} // namespace tc
