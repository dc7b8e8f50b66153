// The face and the cropped hair. Points are metres as seen from the front, with x from the middle of the face.
#include "scenes/figure/KitLayout.h"
#include "scenes/figure/KitPainter.h"
#include "scenes/figure/Sculptor.h"

namespace tc {

namespace {

using namespace layout;

constexpr float kHalfHeadWidth = 0.087F;
constexpr Color kLashes = Color::hex(0x1E130F);
constexpr Color kIris = Color::hex(0x5A3A1E);

// Gives the colour of any point of the skin texture. `head` folds the face onto its +x half, so
// each feature is described once and appears on both sides.
struct FacePainter {
    Complexion complexion;
    // Width of a painted edge, in metres.
    float blur;

    // `inside` is a signed distance, positive within the shape; right on the edge the paint covers
    // half of `strength`.
    Color over(Color under, Color paint, float inside, float strength = 1) const {
        return lerp(under, paint, clamp01(inside / blur + 0.5F) * strength);
    }

    // Darkens green and blue more than red, so shadows on skin stay warm.
    Color shadowed(Color color, float amount) const { return lerp(color, color * Color{0.62F, 0.5F, 0.48F}, amount); }

    Color withEye(Color color, Vec2 face) const {
        const Vec2 p = face - Vec2{kEyeX, kEyeY};
        color = shadowed(color, 0.42F * bell(p.x + 0.003F, 0.024F) * bell(p.y - 0.005F, 0.013F));
        // 1 in the middle of the eye and 0 at its corners, 0.0175 to either side, where the two
        // lids meet.
        const float almond = 1 - p.x * p.x / (0.0175F * 0.0175F);
        const float belowLid = 0.0078F * almond + p.x * 0.06F - p.y;
        const float open = std::min(belowLid, p.y + 0.0058F * almond - p.x * 0.06F);

        const float fromPupil = glm::length(p - Vec2{-0.0005F, 0.0014F});
        // Iris, pupil and glint are laid on the white first and then cut by the lids together, so
        // the upper lid covers the top of the iris.
        Color eye = over(Color::hex(0xF2EEE8), kIris, 0.0078F - fromPupil);
        eye = over(eye, kLashes, 0.0046F - fromPupil);
        eye = over(eye, kWhite, 0.0014F - glm::length(p - Vec2{0.002F, 0.0036F}));
        color = over(color, eye, open);
        return over(color, kLashes, std::min(0.0013F - std::abs(belowLid + 0.0004F), 0.019F - std::abs(p.x)));
    }

    Color withBrow(Color color, Vec2 face) const {
        const float fromArch = face.x - 0.046F;
        // The brow peaks at 0.046 from the middle and drops more steeply on the outer side.
        const float line = 1.7445F - fromArch * fromArch * (fromArch < 0 ? 5.0F : 16.0F);
        const float thickness = lerp(0.0044F, 0.0018F, inverseLerp(0.03F, 0.063F, face.x));
        const float inside = std::min({thickness - std::abs(face.y - line), face.x - 0.014F, 0.063F - face.x});
        return over(color, complexion.hair.shaded(0.75F), inside);
    }

    Color withNoseAndMouth(Color color, Vec2 face) const {
        color = shadowed(color, 0.3F * bell(face.x, 0.017F) * bell(face.y - kNoseY + 0.0115F, 0.004F));
        color = shadowed(color, bell(face.x - 0.0085F, 0.004F) * bell(face.y - kNoseY + 0.009F, 0.0022F));
        color = shadowed(color, 0.3F * bell(face.x - 0.017F, 0.005F) * bell(face.y - kNoseY - 0.004F, 0.014F));

        constexpr float kHalfMouth = 0.028F;
        // Height above the line between the lips, which curves up towards the corners: at 0.028
        // out it is about 0.0055 higher than in the middle.
        const float smile = face.y - kMouthY - 7 * face.x * face.x;
        const float fullness = 1 - face.x * face.x / (kHalfMouth * kHalfMouth);
        const float lips = std::min(0.0042F * fullness - smile, smile + 0.0068F * fullness);
        color = over(color, complexion.skin * Color{0.92F, 0.64F, 0.66F}, lips, 0.8F);
        color = shadowed(color, 0.3F * bell(face.x, 0.016F) * bell(smile + 0.012F, 0.004F));
        // The end needs no absolute value, since `face.x` is never negative here.
        return over(color, complexion.skin * Color{0.42F, 0.25F, 0.25F},
                    std::min(0.0009F - std::abs(smile), kHalfMouth + 0.001F - face.x));
    }

    Color head(Vec2 place) const {
        const float degrees = std::abs(headAngle(place.x));
        const float y = lerp(kChinY, kCrownY, place.y);
        Color color = complexion.skin;
        if (degrees < 85 && y < 1.765F) {
            // Turns the angle round the head into a distance as seen from the front: 30 degrees
            // gives 0.0435.
            const Vec2 face{kHalfHeadWidth * std::sin(degrees * kDegToRad), y};
            const float blush = bell(face.x - 0.05F, 0.024F) * bell(y - 1.684F, 0.02F);
            // Both ramps run downwards: full low on the jaw, and gone towards the cheeks and the
            // sides.
            const float stubble = smoothRamp(y - 7 * face.x * face.x, 1.648F, 1.622F) * smoothRamp(degrees, 85, 65);
            color = lerp(lerp(color, color * Color{1, 0.8F, 0.78F}, 0.45F * blush), complexion.hair, 0.13F * stubble);
            color = y > 1.702F ? withBrow(withEye(color, face), face) : withNoseAndMouth(color, face);
        }
        // The sides are faded, so the scalp shows through low down.
        const float density = lerp(0.72F, 1, inverseLerp(0, 0.025F, y - hairlineY(degrees)));
        // Hair goes on last, over the face. The factor 0.4 makes the hairline's edge two and a
        // half times as wide as the others.
        return over(color, complexion.hair, (y - hairlineY(degrees)) * 0.4F, density);
    }

    Color operator()(Vec2 uv) const {
        // The head's paint goes on a little below its area, so blending across that edge picks up
        // no patch colour.
        if (uv.y > kHead.min.y - 0.025F) return head((uv - kHead.min) / kHead.size());
        if (std::abs(uv.x - kHairPatch.x) < 1.0F / 6) return complexion.hair.shaded(1.25F);
        // Left of the hair patch lies plain skin, right of it white.
        return uv.x < kHairPatch.x ? complexion.skin : kWhite;
    }
};

} // namespace

TexturePtr paintSkin(const Complexion& complexion, SeenFrom seen) {
    const int pixels = seen == SeenFrom::Near ? 256 : 64;
    // The blur grows as the texture shrinks: about 0.0014 near and 0.0056 far, so thin lines
    // soften instead of breaking up.
    return Texture::paint(Size{pixels}, FacePainter{complexion, 0.36F / static_cast<float>(pixels)});
}

} // namespace tc
