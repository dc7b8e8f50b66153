#pragma once

#include "engine/ui/RectTransform.h"

namespace tc {

/// On the map's scrolled content. For the rest of the run, the map reopens where it was when a level was started.
class ScrollMapPosition final : public Component {
public:
    inline static Vec2 OffMin;
    inline static Vec2 OffMax;
    inline static bool saved = false;

    void SaveLastPos() const {
        OffMin = rectOf(object()).offsetMin();
        OffMax = rectOf(object()).offsetMax();
        saved = true;
    }

private:
    void start() override {
        if (saved) rectOf(object()).setOffsets(OffMin, OffMax);
    }
};

} // namespace tc
