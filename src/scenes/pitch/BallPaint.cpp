/*
 * Works out a ball's colour in a given direction and paints the texture by asking for the
 * direction behind each texel. Patterns before Swirl look up the stitched panel and get darkened
 * seams; the rest are drawn from the direction alone and have none. Both kinds are built from
 * soft-edged masks, laid over the base colour.
 */
#include "scenes/pitch/BallLook.h"
#include "scenes/pitch/BallPanels.h"

namespace tc {

namespace {

/// 1 well below `limit` and 0 well above it, with an edge about a texel wide.
float below(float value, float limit, float softness = 0.012F) {
    // The ends are given in reverse, so the result falls as the value grows: with a limit of 0.07
    // it is 1 at 0.058, a half at 0.07 and 0 at 0.082.
    return inverseLerp(limit + softness, limit - softness, value);
}

/// The first colour up to `limit`, edged by a thin line of the second.
Color edged(const BallPaint& paint, float value, float limit, float line, float softness = 0.012F) {
    const Color outer = lerp(paint.base, paint.second, below(value, limit + line, softness));
    return lerp(outer, paint.first, below(value, limit, softness));
}

/// Grows with the distance from a five-pointed star that points at the panel's corners.
float starDistance(const BallPanel& panel, Vec3 direction) {
    const auto nearer = [direction](Vec3 corner) { return glm::dot(corner, direction); };
    // Measuring from the nearest corner folds the five points into one. With a limit of 0.105 a
    // point reaches 0.105 / 0.38 = 0.28 from the centre, and the notch between two points lies at
    // about 0.12.
    const Vec3 across = normalized(glm::cross(panel.centre, std::ranges::max(panel.corners, {}, nearer)));
    const Vec3 along = glm::cross(across, panel.centre);
    return glm::dot(direction, along) * 0.38F + std::abs(glm::dot(direction, across)) * 0.92F;
}

Color panelColor(const BallPaint& paint, const PanelSpot& spot, Vec3 direction) {
    switch (paint.pattern) {
    case BallPattern::Stars:
        if (!spot.onPentagon) return lerp(paint.base, paint.second, below(spot.fromCentre, 0.07F));
        return edged(paint, starDistance(ballPanels()[spot.panel], direction), 0.105F, 0.022F);
    case BallPattern::Rings:
        if (spot.onPentagon) return paint.second;
        return lerp(paint.base, paint.first, below(std::abs(spot.fromCentre - 0.21F), 0.055F));
    case BallPattern::Patchwork:
        if (spot.onPentagon) return paint.first;
        // Hexagons are numbered 12 to 31, so seven of the twenty take the second colour.
        return spot.panel % 3 == 0 ? paint.second : paint.base;
    case BallPattern::Triangles:
        if (spot.onPentagon) return lerp(paint.first, paint.base, below(spot.fromSeam, 0.08F));
        return lerp(paint.second, paint.base, below(spot.fromCentre, 0.34F));
    default: return spot.onPentagon ? lerp(paint.first, paint.second, below(spot.fromSeam, 0.06F)) : paint.base;
    }
}

Color smoothColor(const BallPaint& paint, Vec3 direction) {
    const float around = std::atan2(direction.z, direction.x);
    const Vec3 away = glm::abs(direction);
    switch (paint.pattern) {
    case BallPattern::Swirl: {
        // A whole number of turns closes the pattern where the angle jumps from pi to -pi, and the
        // last factor flattens the wave at the poles, where the angle means nothing.
        const float wave = std::sin(3 * around + 4.5F * direction.y) * (1 - direction.y * direction.y);
        return edged(paint, -wave, -0.5F, 0.28F, 0.04F);
    }
    case BallPattern::Bands: return edged(paint, std::min({away.x, away.y, away.z}), 0.09F, 0.06F);
    // The product peaks at 0.19 in the middle of each octant, so the limit of 0.125 leaves eight
    // separate petals.
    case BallPattern::Petals: return edged(paint, -away.x * away.y * away.z, -0.125F, 0.04F, 0.004F);
    default: {
        const float tongue = std::abs(std::sin(3 * around + 3 * away.y));
        return edged(paint, away.y + 0.5F * std::sqrt(tongue), 0.6F, 0.2F, 0.025F);
    }
    }
}

} // namespace

Color ballColor(const BallPaint& paint, Vec3 direction) {
    // Depends on the order of BallPattern: a new stitched pattern has to go before Swirl.
    if (paint.pattern >= BallPattern::Swirl) return smoothColor(paint, direction);
    const PanelSpot spot = panelSpotAt(direction);
    // The softness exceeds the limit, so on the seam itself the mask is 0.875 and the colour keeps
    // 68% of its brightness.
    return panelColor(paint, spot, direction).shaded(1 - 0.36F * below(spot.fromSeam, 0.012F, 0.016F));
}

TexturePtr paintBall(const BallPaint& paint) {
    return Texture::paint({384, 192}, [paint](Vec2 uv) { return ballColor(paint, ballDirection(uv)); });
}

} // namespace tc
