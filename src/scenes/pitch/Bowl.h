// The shape of the stands: a rounded rectangle about the pitch, which every tier, wall and roof is swept along.
// A point of their cross-section is (metres out from the front wall, height).
#pragma once

#include "engine/render/MeshBuilder.h"

namespace tc::bowl {

/// Metres once round the front wall. Places on it are measured to the right from behind the goal.
float circuit();

/// The frame at a point of the cross-section: x to the right as seen from the pitch, and z away from it.
Mat4 frameAt(float along, Vec2 section);

/// A band all the way round, between two points of the cross-section.
struct Band {
    Vec2 from;
    Vec2 to;
    Color fromColor = kWhite;
    Color toColor = kWhite;
    /// The metres of the band that the texture's width covers, and how much of a tile it is shifted by.
    float tile = 10;
    float shift = 0;
};

void sweep(MeshBuilder& mesh, const Band& band);

// The cross-section, from the pitch outwards.
inline const Vec2 kLowerFront{0, 1.25F};
inline const Vec2 kLowerBack{8, 4.45F};
inline const Vec2 kBalconyFoot{7.5F, 4.3F};
inline const Vec2 kUpperFront{7.5F, 5.0F};
inline const Vec2 kUpperBack{17, 8.5F};
inline const Vec2 kRoofBack{17, 9.3F};
inline const Vec2 kRoofEdge{12, 9.5F};

} // namespace tc::bowl
