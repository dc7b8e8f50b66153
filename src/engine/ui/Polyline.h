#pragma once

#include "engine/ui/Widget.h"

namespace tc {

/// A line through points of its object's own frame.
class Polyline final : public Graphic {
public:
    std::vector<Vec2> points;
    float width = 3;
    /// Above 0 it is drawn as dots this far apart.
    float dotSpacing = 0;

    void paint(Painter& painter) override;
};

} // namespace tc
