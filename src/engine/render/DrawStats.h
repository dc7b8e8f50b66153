#pragma once

namespace tc {

/// What one frame took.
struct DrawStats {
    int drawCalls = 0;
    int triangles = 0;

    void count(int drawnTriangles) {
        ++drawCalls;
        triangles += drawnTriangles;
    }
};

} // namespace tc
