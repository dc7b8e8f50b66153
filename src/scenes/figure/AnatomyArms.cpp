/*
 * Sculpts the footballer's sleeves, bare arms and hands as lofts, which are cross-sections strung
 * along the right arm and given to addPair to make both sides. Positions are mostly measured as a
 * distance down from the shoulder joint, and slice turns such a distance into a section square to
 * the arm. The same distance decides which bones move a point, so the shape and its skinning
 * agree. Sections run from the hand end up towards the body. A keeper gets long sleeves and
 * enlarged gloves; the others get a short sleeve, a bare arm and a hand of skin.
 */
#include "scenes/figure/Anatomy.h"
#include "scenes/figure/KitLayout.h"

namespace tc::anatomy {

namespace {

using namespace layout;

// Metres down the arm from the shoulder.
constexpr float kElbow = 0.291F;
constexpr float kWrist = 0.546F;

Vec3 downTheArm() { return normalized(jointOf(bone::kRightHand) - jointOf(bone::kRightArm)); }
// Projects the point onto the arm's line: 0 at the shoulder joint, negative above it, and
// unaffected by how far the point is to the side.
float distanceDown(Vec3 point) { return glm::dot(point - jointOf(bone::kRightArm), downTheArm()); }

/// Square to the arm. `place` is (towards the back of the hand, down from the shoulder, forwards).
Section slice(Vec3 place, float thickness, float breadth, float shade = 1) {
    const Vec3 down = downTheArm();
    // The arm's direction turned a quarter circle in the x-y plane, so it is square to the arm.
    // The section's tilt below comes from the same direction: an arm hanging straight down gives 0
    // degrees, and a down.x of 0.5 gives 30.
    const Vec3 out{-down.y, down.x, 0};
    return {jointOf(bone::kRightArm) + out * place.x + down * place.y + kForward * place.z,
            {thickness, breadth, breadth},
            std::asin(down.x) * kRadToDeg,
            shade};
}

Section slice(float down, float thickness, float breadth, float shade = 1) {
    return slice({0, down, 0}, thickness, breadth, shade);
}

// Hands a point over from bone to bone along the arm, blending across each joint so that it bends
// without a crease. At the elbow the change runs from 0.251 to 0.331 metres down. The shoulder
// goes by x instead, as there the sleeve runs across the body.
Influence onArm(Vec3 point) {
    const float down = distanceDown(point);
    return Influence{bone::kChest}
        .then(bone::kRightShoulder, point.x, 0.06F, 0.16F)
        .then(bone::kRightArm, down, -0.07F, 0.05F)
        .then(bone::kRightForearm, down, kElbow - 0.04F, kElbow + 0.04F)
        .then(bone::kRightHand, down, kWrist - 0.04F, kWrist + 0.02F);
}

void sculptSleeves(Sculptor& sculptor, bool toTheWrist) {
    Loft sleeve;
    if (toTheWrist) {
        sleeve.sections = {slice(0.53F, 0.031F, 0.034F), slice(0.45F, 0.041F, 0.044F), slice(0.36F, 0.050F, 0.052F),
                           slice(kElbow, 0.049F, 0.051F), slice(0.21F, 0.057F, 0.061F)};
    } else {
        // The hem is turned in: the loft starts inside at 0.172, dark and narrow, comes out to the
        // edge at 0.182 and then goes up the outside.
        sleeve.sections = {slice(0.172F, 0.044F, 0.048F, 0.4F), slice(0.182F, 0.057F, 0.062F),
                           slice(0.16F, 0.060F, 0.065F)};
    }
    // Both sleeves share this upper part. The last three sections are given in body coordinates
    // and tilt further each time, from 46 to 80 degrees, to lead the sleeve over the shoulder into
    // the trunk.
    sleeve.sections.insert(sleeve.sections.end(), {
                                                      slice(0.11F, 0.063F, 0.068F),
                                                      slice(0.05F, 0.066F, 0.072F),
                                                      {{0.192F, 1.440F, -0.005F}, {0.064F, 0.073F, 0.074F}, 46},
                                                      {{0.152F, 1.458F, -0.007F}, {0.059F, 0.074F, 0.077F}, 68},
                                                      {{0.085F, 1.486F, -0.010F}, {0.054F, 0.058F, 0.060F}, 80},
                                                  });
    const float cuff = toTheWrist ? 0.53F : 0.185F;
    const auto surface = [&](Vec2 place) {
        // The quarter turn moves the loft's seam around the arm, while the texture below still
        // uses the unturned place.
        SurfacePoint point = sleeve.at(place.x + 0.25F, place.y);
        // The texture follows real distance, not the uneven spacing of the sections. It runs from
        // 0.1 above the shoulder to the cuff, so on a short sleeve its middle falls 0.0425 down.
        point.uv = kSleeve.at({inverseLerp(-0.1F, cuff, distanceDown(point.position)), place.x});
        return point;
    };
    sculptor.addPair(kShirt, sculptor.cellsFor(sleeve, 20), surface, onArm);
}

void sculptBareArms(Sculptor& sculptor) {
    // The arm goes on up to 0.15, inside the short sleeve that ends at 0.182, so no gap shows. It
    // darkens there to 0.55, as if in the sleeve's shade.
    const Loft arm{{slice(0.56F, 0.020F, 0.029F), slice(0.52F, 0.023F, 0.029F), slice(0.44F, 0.033F, 0.037F),
                    slice(0.36F, 0.043F, 0.046F), slice(0.30F, 0.040F, 0.042F), slice(0.26F, 0.042F, 0.046F),
                    slice(0.21F, 0.047F, 0.053F, 0.95F), slice(0.15F, 0.048F, 0.054F, 0.55F)}};
    sculptor.addPair(kSkin, sculptor.cellsFor(arm, 16), inPatch(arm, kSkinPatch), onArm);
}

/// A hand's shapes, in a frame that starts at the wrist.
struct HandCast {
    Sculptor& sculptor;
    float scale;
    Vec2 patch;
    Color tint;

    Section at(Vec3 place, float thickness, float breadth) const {
        // The scale applies from the wrist outwards, and the wrist itself stays put. At 1.4, a
        // point 0.05 below the wrist lands at 0.07 + 0.546 = 0.616 down the arm.
        return slice(place * scale + kUp * kWrist, thickness * scale, breadth * scale);
    }

    void add(const Loft& loft, int around) const {
        sculptor.addPair(kSkin, sculptor.cellsFor(loft, around), inPatch(loft, patch, tint), onArm);
    }

    void digit(Vec3 root, Vec3 knuckle, Vec3 tip, float radius) const {
        // A size of 0 closes the fingertip, and the section a fifth of the way to the knuckle
        // keeps it round instead of pointed.
        add({{at(tip, 0, 0), at(lerp(tip, knuckle, 0.2F), radius * 0.8F, radius * 0.8F), at(knuckle, radius, radius),
              at(root, radius * 1.2F, radius * 1.1F)}},
            7);
    }
};

void sculptHands(const HandCast& hand) {
    const bool fingered = hand.sculptor.detailed();
    Loft palm{{hand.at({0, 0.088F, 0}, 0.016F, 0.043F), hand.at({0, 0.05F, 0.002F}, 0.020F, 0.043F),
               hand.at({0, 0.015F, 0}, 0.022F, 0.033F), hand.at({0, -0.015F, 0}, 0.021F, 0.027F)},
              0.3F};
    if (fingered) {
        // Goes in at the front because sections run from the fingers to the wrist. Its zero
        // thickness closes the palm behind the fingers.
        palm.sections.insert(palm.sections.begin(), hand.at({-0.002F, 0.104F, 0}, 0, 0.03F));
        // Each pair is a finger's place across the palm and its length. The first, 0.078 long, has
        // its knuckle at 0.127 and its tip at 0.156 below the wrist.
        for (const auto& [z, length] :
             {std::pair{0.031F, 0.078F}, {0.0105F, 0.085F}, {-0.0105F, 0.079F}, {-0.031F, 0.064F}}) {
            hand.digit({0.002F, 0.08F, z}, {-0.007F, 0.088F + length * 0.5F, z * 1.06F},
                       {-0.036F, 0.086F + length * 0.9F, z}, 0.0108F);
        }
    } else {
        // Without detail the palm runs on to 0.172 as one closed mitten, about as far as the
        // fingers would reach.
        palm.sections.insert(palm.sections.begin(),
                             {hand.at({-0.022F, 0.172F, 0}, 0, 0.02F), hand.at({-0.012F, 0.15F, 0}, 0.013F, 0.04F)});
    }
    hand.add(palm, 14);
    // The thumb stands apart in both forms.
    hand.digit({-0.006F, 0.018F, 0.018F}, {-0.016F, 0.062F, 0.05F}, {-0.028F, 0.108F, 0.054F}, 0.014F);
}

} // namespace

void sculptArms(Sculptor& sculptor, bool keeper) {
    sculptSleeves(sculptor, keeper);
    if (keeper) {
        // A keeper needs no bare arm: the sleeve reaches 0.53, and the enlarged glove begins at
        // 0.525, just inside it.
        sculptHands({sculptor, 1.4F, kWhitePatch, Color::hex(0xF4FFF0)});
    } else {
        sculptBareArms(sculptor);
        sculptHands({sculptor, 1.04F, kSkinPatch, kWhite});
    }
}

} // namespace tc::anatomy
