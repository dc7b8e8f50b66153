/*
 * Draws the points as joined lines, or as dots whose spacing runs on round the corners.
 */
#include "engine/ui/Polyline.h"

#include "engine/render/Painter.h"

namespace tc {

void Polyline::paint(Painter& painter) {
    float toNextDot = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec2 from = points[i - 1];
        const Vec2 to = points[i];
        if (dotSpacing <= 0) {
            painter.line(from, to, width, color);
            continue;
        }
        const float length = glm::distance(from, to);
        while (toNextDot < length) {
            painter.box(Rect::around(lerp(from, to, toNextDot / length), Vec2{width}),
                        {.fill = color, .radius = width});
            toNextDot += dotSpacing;
        }
        // Carries the remainder over: dots 10 apart on a length of 25 fall at 0, 10 and 20, and
        // the next segment's first at 5.
        toNextDot -= length;
    }
}

} // namespace tc
