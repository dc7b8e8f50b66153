/*
 * Adds shorts, knees, socks and boots to a Sculptor, with each part a tube lofted through
 * hand-placed rings in the figure's rest pose. Only the right leg is described, at positive x, and
 * addPair makes the pair from it. For each part it takes a grid of cells, a function from a place
 * on that grid to a surface point, and a function from a rest position to bone influence.
 * Neighbouring parts overlap in height, so no gap opens between cloth and skin.
 */
#include "scenes/figure/Anatomy.h"
#include "scenes/figure/KitLayout.h"

namespace tc::anatomy {

namespace {

constexpr float kSoleY = 0.006F;

// Each range spans the joint it bends: the knee joint rests at y 0.51, and the shin takes over
// from 0.56 down to 0.46. Moving a joint in the skeleton means moving its range here too.
Influence onLeg(Vec3 point) {
    return Influence{bone::kHips}
        .then(bone::kRightThigh, point.y, 1, 0.8F)
        .then(bone::kRightShin, point.y, 0.56F, 0.46F)
        .then(bone::kRightFoot, point.y, 0.15F, 0.085F);
}

// The boot follows foot and toes only, so the ankle doesn't bend it. The toes joint rests at z
// 0.13, the middle of this range.
Influence onFoot(Vec3 point) { return Influence{bone::kRightFoot}.then(bone::kRightToes, point.z, 0.1F, 0.16F); }

/// With its seam on the inside of the leg, and its texture spread evenly over its height.
Sculptor::Surface wrapped(const Loft& loft, float bottom, float top) {
    // The surface holds a reference to the loft, not a copy, so the loft must outlive each call of
    // it.
    return [&loft, bottom, top](Vec2 place) {
        SurfacePoint point = loft.at(place.x + 0.25F, place.y);
        // The v coordinate comes from real height instead of place.y, because the rings are
        // unevenly spaced. On the shorts, 0.65 to 1.04, a point at 0.845 gets 0.5.
        point.uv = {place.x, inverseLerp(bottom, top, point.position.y)};
        return point;
    };
}

void sculptShorts(Sculptor& sculptor) {
    // The first ring sits above the second and is narrower, so the cloth starts inside the leg,
    // runs down to the hem at 0.655 and turns up outside.
    const Loft leg{{
                       {{0.103F, 0.675F, 0.003F}, {0.070F, 0.075F, 0.070F}, 0, 0.35F},
                       {{0.106F, 0.655F, 0.003F}, {0.091F, 0.098F, 0.095F}, -4},
                       {{0.105F, 0.685F, 0.003F}, {0.093F, 0.101F, 0.098F}, -4},
                       {{0.101F, 0.755F, 0.002F}, {0.096F, 0.105F, 0.104F}},
                       {{0.090F, 0.835F, 0}, {0.102F, 0.108F, 0.119F}},
                       {{0.066F, 0.905F, 0}, {0.117F, 0.109F, 0.127F}},
                       {{0.036F, 0.965F, 0}, {0.133F, 0.105F, 0.116F}, 0, 0.72F},
                       {{0.015F, 1.040F, 0}, {0.132F, 0.095F, 0.095F}, 0, 0.6F},
                   },
                   0.12F};
    sculptor.addPair(kShorts, sculptor.cellsFor(leg, 22), wrapped(leg, 0.65F, 1.04F), onLeg);
}

void sculptKnees(Sculptor& sculptor) {
    // Starts at 0.43, under the sock's top at 0.464, and ends at 0.72, above the shorts' hem. Both
    // ends are narrower than the cloth round them and stay hidden.
    const Loft leg{{
        {{0.107F, 0.430F, -0.002F}, {0.052F, 0.050F, 0.058F}},
        {{0.106F, 0.475F, 0}, {0.053F, 0.054F, 0.055F}},
        {{0.105F, 0.520F, 0.002F}, {0.056F, 0.064F, 0.051F}},
        {{0.103F, 0.570F, 0.002F}, {0.064F, 0.068F, 0.059F}},
        {{0.103F, 0.630F, 0.003F}, {0.075F, 0.081F, 0.072F}, 0, 0.92F},
        {{0.102F, 0.720F, 0.003F}, {0.081F, 0.088F, 0.083F}, 0, 0.45F},
    }};
    sculptor.addPair(kSkin, sculptor.cellsFor(leg, 18), inPatch(leg, layout::kSkinPatch), onLeg);
}

void sculptSocks(Sculptor& sculptor) {
    // The last ring is narrower than the one just below it, which turns the cuff in towards the
    // leg.
    const Loft sock{{
        {{0.118F, 0.070F, 0}, {0.036F, 0.050F, 0.044F}, 0, 0.8F},
        {{0.117F, 0.135F, -0.002F}, {0.035F, 0.039F, 0.039F}},
        {{0.115F, 0.205F, -0.002F}, {0.041F, 0.044F, 0.046F}},
        {{0.112F, 0.290F, -0.002F}, {0.055F, 0.052F, 0.067F}},
        {{0.110F, 0.365F, -0.002F}, {0.061F, 0.055F, 0.076F}},
        {{0.108F, 0.425F, -0.002F}, {0.058F, 0.056F, 0.066F}},
        {{0.107F, 0.458F, -0.001F}, {0.059F, 0.059F, 0.063F}},
        {{0.107F, 0.464F, -0.001F}, {0.049F, 0.049F, 0.052F}, 0, 0.7F},
    }};
    sculptor.addPair(kSocks, sculptor.cellsFor(sock, 18), wrapped(sock, 0.07F, 0.465F), onLeg);
}

void sculptBoots(Sculptor& sculptor) {
    // From heel to toe, so the loft's front is the sole.
    const Loft boot{{
                        {{0.118F, 0.050F, -0.066F}, {0, 0, 0}},
                        {{0.118F, 0.050F, -0.059F}, {0.027F, 0.044F, 0.046F}},
                        {{0.118F, 0.050F, -0.032F}, {0.041F, 0.052F, 0.060F}},
                        {{0.118F, 0.050F, 0.015F}, {0.044F, 0.050F, 0.060F}},
                        {{0.118F, 0.046F, 0.065F}, {0.046F, 0.046F, 0.052F}},
                        {{0.119F, 0.035F, 0.115F}, {0.051F, 0.036F, 0.037F}},
                        {{0.118F, 0.029F, 0.165F}, {0.047F, 0.028F, 0.027F}},
                        {{0.114F, 0.027F, 0.203F}, {0.030F, 0.020F, 0.019F}},
                        {{0.112F, 0.026F, 0.216F}, {0, 0, 0}},
                    },
                    0.25F,
                    -kUp};
    const auto surface = [&](Vec2 place) {
        SurfacePoint point = boot.at(place.x, place.y);
        // Flattens the sole but keeps a tenth of its curve. A point at y 0 rises to 0.006 and one
        // at -0.01 to 0.005, while one at 0.02 stays, as 0.02 exceeds 0.008.
        point.position.y = std::max(point.position.y, kSoleY + point.position.y * 0.1F);
        // The boot lies along z, so its texture runs from 0 at the heel to 1 at the toe, with 0.5
        // at z 0.075.
        point.uv.y = inverseLerp(-0.066F, 0.216F, point.position.z);
        return point;
    };
    sculptor.addPair(kBoots, sculptor.cellsFor(boot, 18), surface, onFoot);
}

} // namespace

void sculptLegs(Sculptor& sculptor) {
    sculptShorts(sculptor);
    sculptKnees(sculptor);
    sculptSocks(sculptor);
    sculptBoots(sculptor);
}

} // namespace tc::anatomy
