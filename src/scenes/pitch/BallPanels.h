// The geometry of a stitched ball: 12 pentagons and 20 hexagons on the unit sphere.
#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace tc {

struct BallPanel {
    Vec3 centre;
    /// Clockwise, as seen from outside.
    std::vector<Vec3> corners;
};

/// The pentagons come first.
const std::vector<BallPanel>& ballPanels();

/// Where a direction lies among the panels. Distances are about radians.
struct PanelSpot {
    int panel;
    bool onPentagon;
    float fromCentre;
    float fromSeam;
};

PanelSpot panelSpotAt(Vec3 direction);

/// A ball's texture is two overlapping discs, side by side: the ball from above and from below.
Vec2 ballUv(Vec3 direction, bool fromAbove);
Vec3 ballDirection(Vec2 uv);

} // namespace tc
