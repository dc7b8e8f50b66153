/*
 * Adds the shirt, its collar and the neck to a Sculptor, again as lofts through rings at rest. The
 * shirt is made as a front and a back panel so that each can take its own part of the texture.
 * Shirt and collar go through the same neckline bend, which keeps them together, while the neck
 * rises through them unbent. Bone influence depends on the rest position alone.
 */
#include "scenes/figure/Anatomy.h"
#include "scenes/figure/KitLayout.h"

namespace tc::anatomy {

namespace {

using namespace layout;

Influence onSpine(Vec3 point) {
    return Influence{bone::kHips}.then(bone::kSpine, point.y, 1, 1.17F).then(bone::kChest, point.y, 1.15F, 1.36F);
}

Influence onTrunk(Vec3 point) {
    // The ramp on height keeps the waist free of the shoulders however wide it is: below 1.28 the
    // product is 0. At y 1.45 and x 0.19 it is 0.19, near the end of the range.
    const float nearShoulder = std::abs(point.x) * smoothRamp(point.y, 1.28F, 1.45F);
    // A point at x 0 is given the right shoulder, but with nearShoulder 0 it lies below the range.
    return onSpine(point).then(point.x < 0 ? bone::kLeftShoulder : bone::kRightShoulder, nearShoulder, 0.06F, 0.2F);
}

Influence onNeck(Vec3 point) {
    // The two ranges meet at 1.59, so the neck has taken over before the head begins to.
    return Influence{bone::kChest}.then(bone::kNeck, point.y, 1.52F, 1.59F).then(bone::kHead, point.y, 1.59F, 1.66F);
}

/// A neckline lies lower at the throat than at the nape.
Vec3 scooped(Vec3 point) {
    // The bend pivots at z -0.035. Once the ramp is full, a throat point at z 0.065 drops by
    // 0.036, and a nape point at z -0.085 rises by 0.018.
    point.y -= smoothRamp(point.y, 1.44F, 1.55F) * (point.z + 0.035F) * 0.36F;
    return point;
}

void sculptShirtBody(Sculptor& sculptor) {
    const Loft body{{
                        {{0, 0.975F, 0}, {0.150F, 0.095F, 0.100F}, 0, 0.4F},
                        {{0, 0.962F, 0}, {0.180F, 0.119F, 0.128F}},
                        {{0, 0.995F, 0}, {0.178F, 0.119F, 0.125F}},
                        {{0, 1.060F, 0}, {0.166F, 0.114F, 0.110F}},
                        {{0, 1.135F, 0}, {0.160F, 0.113F, 0.102F}},
                        {{0, 1.225F, 0}, {0.171F, 0.121F, 0.108F}},
                        {{0, 1.320F, 0}, {0.187F, 0.133F, 0.118F}},
                        {{0, 1.400F, 0}, {0.194F, 0.126F, 0.121F}},
                        {{0, 1.460F, -0.005F}, {0.188F, 0.102F, 0.106F}},
                        {{0, 1.506F, -0.010F}, {0.160F, 0.084F, 0.088F}},
                        {{0, 1.547F, -0.012F}, {0.102F, 0.070F, 0.072F}},
                        {{0, 1.568F, -0.012F}, {0.058F, 0.056F, 0.056F}},
                    },
                    0.28F};
    for (const bool front : {true, false}) {
        const auto panel = [&](Vec2 place) {
            // Each panel covers half the way round: the front from -0.25 to 0.25, the back from
            // 0.25 to 0.75. They share their side edges, so changing one offset alone would open a
            // seam.
            SurfacePoint point = body.at(place.x / 2 + (front ? -0.25F : 0.25F), place.y);
            Vec3& at = point.position;
            const float chest = 0.007F * bell(std::abs(at.x) - 0.08F, 0.06F) * bell(at.y - 1.36F, 0.06F);
            const float spine = 0.008F * bell(at.x, 0.035F) * bell(at.y - 1.27F, 0.17F);
            const float folds =
                sculptor.detailed() ? 0.0022F * std::sin(at.x * 55 + at.y * 14) * bell(at.y - 1.02F, 0.16F) : 0;
            // Outward is +z on the front and -z on the back, hence the opposite signs. The folds
            // swell outwards on both, the spine is pressed in, and a weaker copy of the chest
            // forms the shoulder blades.
            at.z += front ? chest + folds : spine - folds - chest * 0.6F;
            // Comes after the push along z, because the drop depends on z, and before the texture
            // place, which is read from the final position.
            at = scooped(at);
            // The front flips x so that on either panel the texture runs to the right of someone
            // looking at it. Without the flip the front's picture would be mirrored.
            const Vec2 flat = (Vec2{front ? -at.x : at.x, at.y} - kShirtSpan.min) / kShirtSpan.size();
            point.uv = (front ? kShirtFront : kShirtBack).at(flat);
            // Darkens the flanks beneath the arms, by up to 22 percent beyond x 0.19.
            point.color =
                point.color.shaded(1 - 0.22F * smoothRamp(std::abs(at.x), 0.12F, 0.19F) * bell(at.y - 1.28F, 0.12F));
            return point;
        };
        sculptor.add(kShirt, sculptor.cellsFor(body, 16), panel, onTrunk);
    }
}

void sculptCollar(Sculptor& sculptor) {
    const Loft collar{{
        {{0, 1.546F, -0.012F}, {0.094F, 0.082F, 0.080F}, 0, 0.8F},
        {{0, 1.567F, -0.012F}, {0.083F, 0.078F, 0.076F}},
        {{0, 1.580F, -0.012F}, {0.070F, 0.070F, 0.069F}},
        {{0, 1.571F, -0.012F}, {0.052F, 0.052F, 0.052F}, 0, 0.5F},
    }};
    const auto surface = [&](Vec2 place) {
        const SurfacePoint point = collar.at(place.x, place.y);
        // Every point gets the same texture place, so the collar is one flat colour.
        return SurfacePoint{scooped(point.position), kCollarPatch, point.color};
    };
    // Weighted without the shoulders, so a raised arm doesn't drag the collar along.
    sculptor.add(kShirt, sculptor.cellsFor(collar, 24), surface, onSpine);
}

} // namespace

void sculptTrunk(Sculptor& sculptor) {
    sculptShirtBody(sculptor);
    sculptCollar(sculptor);
    // Starts at 1.50, below the collar's lowest ring, so the open end stays inside the shirt.
    const Loft neck{{
        {{0, 1.50F, -0.012F}, {0.066F, 0.062F, 0.060F}, 0, 0.85F},
        {{0, 1.57F, -0.010F}, {0.061F, 0.059F, 0.059F}, 0, 0.92F},
        {{0, 1.62F, -0.004F}, {0.059F, 0.057F, 0.060F}, 0, 0.88F},
        {{0, 1.68F, -0.002F}, {0.068F, 0.060F, 0.066F}},
    }};
    sculptor.add(kSkin, sculptor.cellsFor(neck, 18), inPatch(neck, kSkinPatch), onNeck);
}

} // namespace tc::anatomy
