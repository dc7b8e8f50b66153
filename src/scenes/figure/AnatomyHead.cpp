/*
 * Sculpts the head, ears and hair around one shared skull loft. The face is that loft with its
 * front pushed in and out by relief, a sum of smooth bumps. The hair samples the same bare skull
 * and lifts off it, so a change to the skull moves both. Everything here follows the head bone
 * alone, so it stays rigid.
 */
#include "scenes/figure/Anatomy.h"
#include "scenes/figure/KitLayout.h"

namespace tc::anatomy {

namespace {

using namespace layout;

// Sections go from under the chin to the crown, and a zero size at either end closes the surface.
// alongSkull relies on their heights rising.
const Loft kSkull{{
                      {{0, 1.594F, 0.066F}, {0, 0, 0}, 0, 0.75F},
                      {{0, 1.600F, 0.066F}, {0.030F, 0.028F, 0.040F}, 0, 0.85F},
                      {{0, 1.617F, 0.048F}, {0.054F, 0.053F, 0.062F}},
                      {{0, 1.641F, 0.030F}, {0.070F, 0.073F, 0.078F}},
                      {{0, 1.670F, 0.017F}, {0.079F, 0.087F, 0.089F}},
                      {{0, 1.700F, 0.010F}, {0.085F, 0.094F, 0.099F}},
                      {{0, 1.730F, 0.010F}, {0.088F, 0.096F, 0.106F}},
                      {{0, 1.765F, 0.010F}, {0.087F, 0.095F, 0.105F}},
                      {{0, 1.797F, 0.008F}, {0.075F, 0.082F, 0.089F}},
                      {{0, 1.822F, 0.006F}, {0.047F, 0.052F, 0.056F}},
                      {{0, 1.832F, 0.005F}, {0, 0, 0}},
                  },
                  0.12F};

Influence onHead(Vec3 /*point*/) { return Influence{bone::kHead}; }

/// How far the features stand out from the bare skull.
float relief(float x, float y) {
    const float aboveTip = y - kNoseY;
    // The nose falls off slowly above its tip, to form the bridge, and sharply below it, to form
    // the underside.
    const float ridge = aboveTip > 0 ? bell(aboveTip, 0.03F) : bell(aboveTip, 0.0095F);
    // The nose is widest at the tip and narrows to the bridge 0.035 above it.
    const float nose = 0.021F * ridge * bell(x, lerp(0.0155F, 0.009F, aboveTip / 0.035F));
    // Taking x without its sign makes both eyes from one bump. The minus sign sinks them into the
    // skull.
    const float sockets = -0.007F * bell(std::abs(x) - kEyeX, 0.022F) * bell(y - kEyeY, 0.013F);
    const float brow = 0.003F * bell(x, 0.06F) * bell(y - 1.744F, 0.01F);
    const float cheeks = 0.004F * bell(std::abs(x) - 0.05F, 0.02F) * bell(y - 1.688F, 0.018F);
    const float lips = 0.005F * bell(x, 0.026F) * bell(y - kMouthY, 0.012F);
    const float chin = 0.005F * bell(x, 0.024F) * bell(y - 1.612F, 0.012F);
    return nose + sockets + brow + cheeks + lips + chin;
}

/// How far along the skull's loft a height is.
float alongSkull(float y) {
    const auto& sections = kSkull.sections;
    float spans = 0;
    // Each span that lies below the height counts as 1, the one that contains it as a part, and
    // those above as 0. At 1.700, the sixth of eleven sections, five of ten spans are passed,
    // which gives 0.5.
    for (std::size_t i = 1; i < sections.size(); ++i)
        spans += inverseLerp(sections[i - 1].centre.y, sections[i].centre.y, y);
    return spans / static_cast<float>(kSkull.spans());
}

void sculptEars(Sculptor& sculptor) {
    const Loft ear{{
        {{0.080F, 1.677F, 0.004F}, {0, 0, 0}},
        {{0.084F, 1.684F, 0.002F}, {0.008F, 0.009F, 0.009F}},
        {{0.088F, 1.703F, -0.003F}, {0.010F, 0.012F, 0.016F}},
        {{0.092F, 1.723F, -0.006F}, {0.011F, 0.013F, 0.016F}},
        {{0.090F, 1.734F, -0.005F}, {0, 0, 0}},
    }};
    const auto surface = [&](Vec2 place) {
        SurfacePoint point = ear.at(place.x, place.y);
        // One bump both dents the ear, by up to 7 millimetres, and darkens it by up to 35 percent,
        // so the shade sits exactly in the hollow.
        const float hollow = bell(place.x - 0.82F, 0.1F) * bell(place.y - 0.55F, 0.2F);
        point.position.x -= 0.007F * hollow;
        return SurfacePoint{point.position, kSkinPatch, Color{1, 0.93F, 0.91F}.shaded(1 - 0.35F * hollow)};
    };
    sculptor.addPair(kSkin, sculptor.cellsFor({12, 8}), surface, onHead);
}

} // namespace

void sculptHead(Sculptor& sculptor) {
    const auto surface = [](Vec2 place) {
        const float degrees = headAngle(place.x);
        SurfacePoint point = kSkull.at(degrees / 360, place.y);
        Vec3& at = point.position;
        // Relief knows a point by x and y alone, so without this limit the back of the head would
        // get a face too.
        if (std::abs(degrees) < 80) at.z += relief(at.x, at.y);
        // The texture goes by actual height, so painted features stay level with the sculpted ones
        // whatever the spacing of the sections.
        point.uv = kHead.at({place.x, inverseLerp(kChinY, kCrownY, at.y)});
        return point;
    };
    sculptor.add(kSkin, sculptor.cellsFor(kSkull, 36, 3), surface, onHead);
    sculptEars(sculptor);
}

void sculptHair(Sculptor& sculptor, int part) {
    const Vec3 middle{0, 1.725F, 0.01F};
    // At low detail the mesh is too coarse to carry the waves, so they are flattened out.
    const float locksDepth = sculptor.detailed() ? 1 : 0;
    const auto surface = [&](Vec2 place) {
        const float degrees = place.x * 360 - 180;
        // The hair's lower edge is the hairline, but no lower than a limit that drops from 1.738
        // at the front and sides to 1.673 at the nape.
        const float root = std::max(hairlineY(degrees), 1.738F - 0.065F * smoothRamp(std::abs(degrees), 100, 160));
        // place.y runs from the hair's edge at 0 to the crown at 1. The edge is a height, so
        // alongSkull first turns it into a place on the loft.
        const Vec3 scalp = kSkull.at(degrees / 360, lerp(alongSkull(root), 1, place.y)).position;

        // Cropped at the sides and long on top, where it is combed back in locks from a quiff.
        const float onTop = smoothRamp(scalp.y, 1.755F, 1.805F);
        const float quiff = smoothRamp(scalp.z, 0.01F, 0.085F) * onTop;
        const float locks = locksDepth * std::sin(scalp.x * 210 + scalp.z * 35 + std::sin(scalp.y * 60));
        // The sides are 7 millimetres deep, and a full quiff with a raised lock reaches 34. The
        // last factor thins the hair towards its edge but not to zero, so it stays just clear of
        // the skin.
        const float depth =
            (0.007F + onTop * (0.012F + 0.003F * locks) + 0.012F * quiff) * smoothRamp(place.y, -0.02F, 0.16F);
        // Raises the quiff beyond its depth and sweeps it to one side; elsewhere the quiff is 0
        // and this adds nothing.
        const Vec3 lift = Vec3{-0.25F, 1, 0.2F} * (quiff * depth * 0.45F);
        return SurfacePoint{scalp + normalized(scalp - middle) * depth + lift, kHairPatch,
                            kWhite.shaded(0.7F + 0.17F * onTop + (0.04F + 0.09F * onTop) * locks)};
    };
    sculptor.add(part, sculptor.cellsFor({44, 14}), surface, onHead);
}

} // namespace tc::anatomy
