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

// The cross-section, from the pitch outwards. The tiers are far steeper than they seem, as the crowd is a picture
// laid on them, and would lean over when seen from the side of a gentler slope.
inline const Vec2 kLowerFront{0, 1.25F};
inline const Vec2 kLowerBack{1.2F, 4.5F};
inline const Vec2 kBalconyFoot{2.5F, 4.35F};
inline const Vec2 kUpperFront{2.5F, 5.05F};
inline const Vec2 kUpperBack{3.8F, 8.4F};
inline const Vec2 kRoofBack{3.8F, 8.9F};
inline const Vec2 kRoofEdge{2.5F, 8.9F};

} // namespace tc::bowl
