// The pieces that the footballer's mesh is sculpted from, in metres, as he stands at rest.
#pragma once

#include "scenes/figure/Sculptor.h"

namespace tc::anatomy {

/// The mesh's parts, in the order of an outfit's materials.
enum Part { kShirt, kShorts, kSocks, kBoots, kSkin };

void sculptHead(Sculptor& sculptor);
void sculptHair(Sculptor& sculptor, int part);
void sculptTrunk(Sculptor& sculptor);
/// A keeper has long sleeves and gloves.
void sculptArms(Sculptor& sculptor, bool keeper);
void sculptLegs(Sculptor& sculptor);

/// A loft in one flat colour of its texture.
inline Sculptor::Surface inPatch(const Loft& loft, Vec2 patch, Color tint = kWhite) {
    return [&loft, patch, tint](Vec2 place) {
        const SurfacePoint point = loft.at(place.x, place.y);
        return SurfacePoint{point.position, patch, point.color * tint};
    };
}

} // namespace tc::anatomy
