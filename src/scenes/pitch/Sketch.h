// A bitmap to draw on with a round brush. Points are pixels from the bottom left; strokes wrap round, so it tiles.
#pragma once

#include "engine/render/Bitmap.h"

namespace tc {

class Sketch {
public:
    explicit Sketch(Bitmap ground) : bitmap_(std::move(ground)) {}
    Sketch(Size size, Color ground);

    /// Off to lose what runs over the top and the bottom.
    bool wrapsVertically = true;

    void stroke(Vec2 from, Vec2 to, float radius, Color color);
    void dot(Vec2 centre, float radius, Color color) { stroke(centre, centre, radius, color); }
    Bitmap finish() { return std::move(bitmap_); }

private:
    Bitmap bitmap_;
};

} // namespace tc
