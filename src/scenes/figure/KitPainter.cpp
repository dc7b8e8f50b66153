/*
 * Paints the textures for shirt, shorts, socks and boots by working out a colour for each point
 * from signed distances. Shapes are positive inside and are laid over one another with `over`,
 * which mixes the colours across a width of `blur` round the edge. Taking the smaller of two
 * distances intersects shapes, and taking the larger joins them. The shirt is painted in metres,
 * after `ShirtPainter` has turned texture places into places on the cloth; the other pieces are
 * painted directly in texture coordinates.
 */
#include "scenes/figure/KitPainter.h"

#include "engine/ui/Font.h"
#include "scenes/figure/KitLayout.h"

namespace tc {

namespace {

using namespace layout;

/// `paint` over `under`, where the signed distance `inside` is positive.
Color over(Color under, Color paint, float inside, float blur) { return lerp(under, paint, inside / blur + 0.5F); }
// Signed distance to a strip centred on zero: for a width of 0.04, a value of 0.01 is 0.01 inside
// and 0.03 is 0.01 outside.
float band(float value, float width) { return width / 2 - std::abs(value); }
float brightness(Color color) { return 0.3F * color.r + 0.59F * color.g + 0.11F * color.b; }

/// A shirt's number as a distance field, centred on the origin.
class Numerals {
public:
    explicit Numerals(int number) {
        if (number <= 0) return;
        // Only the last two digits count, without a leading zero: 110 is shown as 10 and 107 as 7.
        // Zero and below leave the shirt without a number.
        for (const char digit : std::to_string(number % 100)) {
            const Font::Glyph& glyph = Font::named("Lato-Bold").glyph(static_cast<char32_t>(digit));
            const Vec2 pen{width_, 0};
            if (glyph.field)
                digits_.push_back({{glyph.box.min + pen, glyph.box.max + pen}, glyph.field->premultipliedPixels()});
            width_ += glyph.advance;
        }
    }

    /// Positive inside the figures, in the units of `point` and of `height`.
    float distance(Vec2 point, float height) const {
        const float em = height / Font::kCapHeight;
        // Moves the origin from the middle of the number to the start of its baseline, where the
        // glyph boxes are measured from, in ems.
        const Vec2 place = point / em + Vec2{width_, Font::kCapHeight} / 2.0F;
        float field = 0;
        for (const auto& [box, pixels] : digits_) {
            // Neighbouring boxes may overlap, so the larger value wins. Outside them all the field
            // stays 0, its furthest outside.
            if (box.contains(place)) field = std::max(field, sample(pixels, (place - box.min) / box.size()));
        }
        return (field - 0.5F) * Font::kFieldRange * em;
    }

private:
    static float sample(const Bitmap& field, Vec2 uv) {
        // Texel centres lie at halves, hence the shift. The upper limit keeps the right and upper
        // neighbours within the bitmap: at a width of 32 it is 30.999, which reads columns 30 and
        // 31.
        const Vec2 at = glm::clamp(uv * Vec2{field.size} - 0.5F, Vec2{0}, Vec2{field.size} - 1.001F);
        const Size low{at};
        const Vec2 share = glm::fract(at);
        const auto alpha = [&](int x, int y) { return static_cast<float>(field.at(low.x + x, low.y + y) >> 24) / 255; };
        return lerp(lerp(alpha(0, 0), alpha(1, 0), share.x), lerp(alpha(0, 1), alpha(1, 1), share.x), share.y);
    }

    std::vector<std::pair<Rect, Bitmap>> digits_;
    // The sum of the advances: the pen's place while the digits are laid out, and the width to
    // centre by afterwards.
    float width_ = 0;
};

struct ShirtPainter {
    ShirtDesign design;
    Numerals numerals;
    float blur;

    Color cloth(Vec2 point) const {
        return lerp(design.base, design.second, patternShare(design.pattern, point, blur));
    }

    /// Outlined, so that it reads on any pattern.
    Color numbered(Color under, Vec2 point, float height) const {
        // Spares the glyph lookup for points that are well away from the number.
        if (std::abs(point.y) > height * 0.7F || std::abs(point.x) > height) return under;
        const float inside = numerals.distance(point, height) + height * 0.02F;
        // The base colour serves as the outline if trim and base differ enough in brightness.
        // Otherwise, as with 0.9 on 0.8, a bright trim gets a dark outline and a dark trim a white
        // one.
        const bool standsOut = std::abs(brightness(design.trim) - brightness(design.base)) > 0.2F;
        const Color contrast = brightness(design.trim) > 0.5F ? Color::hex(0x0B1B3A) : kWhite;
        const Color edged = over(under, standsOut ? design.base : contrast, inside + height * 0.045F, blur);
        return over(edged, design.trim, inside, blur);
    }

    Color crested(Color under, Vec2 point) const {
        if (std::abs(point.y) > 0.05F) return under;
        const float narrowing = std::max(-point.y, 0.0F);
        // Straight sides 0.024 from the middle that curve in below it and meet about 0.03 down,
        // under a flat top.
        const float shield = std::min(0.024F - std::abs(point.x) - 26 * narrowing * narrowing, 0.024F - point.y);
        const Color badge = over(over(under, kWhite, shield + 0.003F, blur), design.trim, shield, blur);
        return over(badge, design.base, 0.013F - std::abs(point.x) - std::abs(point.y), blur);
    }

    Color panel(Vec2 uv) const {
        const bool front = uv.x < kShirtFront.max.x;
        const Rect& area = front ? kShirtFront : kShirtBack;
        // Metres from the panel's middle and up from the hem: the texture place (0.375, 0.625)
        // becomes (0.105, 0.315).
        const Vec2 point = ((uv - area.min) / area.size() - Vec2{0.5F, 0}) * kShirtSpan.size();
        // The back is the front seen through, so that a pattern meets itself at the seams.
        Color color = cloth({front ? point.x : -point.x, point.y});
        color = over(color, color.shaded(0.86F), 0.032F - point.y, blur);
        // The number takes the unmirrored point, or it would read backwards.
        if (!front) return numbered(color, point - Vec2{0, 0.335F}, 0.165F);
        return numbered(crested(color, point - Vec2{0.088F, 0.425F}), point - Vec2{-0.088F, 0.423F}, 0.048F);
    }

    Color sleeve(Vec2 uv) const {
        const Vec2 place = (uv - kSleeve.min) / kSleeve.size();
        // Metres down from the neck, and round from the top of the arm.
        const Vec2 point = (place - Vec2{0, 0.5F}) * Vec2{0.285F, 0.4F};
        Color color = design.base;
        switch (design.pattern) {
        case KitPattern::Sleeves:
        case KitPattern::Shoulders: color = design.second; break;
        case KitPattern::Stripes:
        case KitPattern::Pinstripes:
        case KitPattern::Hoops:
        case KitPattern::Checks:
        case KitPattern::Zigzag:
        case KitPattern::Diamonds:
        case KitPattern::Dots:
        case KitPattern::Waves:
        case KitPattern::Tiger:
        // The axes are swapped, so that what runs up the shirt runs along the arm.
        case KitPattern::Camouflage: color = cloth({point.y, point.x}); break;
        default: color = over(color, design.trim, band(point.y, 0.016F), blur * 2);
        }
        return over(color, design.trim, point.x - 0.255F, blur);
    }

    Color operator()(Vec2 uv) const {
        // The regions reach a little past their rectangles, so that filtering at an edge picks up
        // matching cloth. The panels start at 0.25, but 0.235 is already painted as one.
        if (uv.y > kSleeve.max.y + 0.015F) return panel(uv);
        return uv.x < kSleeve.max.x + 0.04F ? sleeve(uv) : design.trim;
    }
};

} // namespace

TexturePtr paintShirt(const ShirtDesign& design, SeenFrom seen) {
    const Size size = Size{384, 320} / (seen == SeenFrom::Near ? 1 : 4);
    // In metres, and about 1.3 pixels at both sizes, as a panel is half the texture wide: 2.8 mm
    // near and 11.4 mm from afar.
    const float blur = 2.6F * kShirtSpan.size().x / static_cast<float>(size.x);
    // The numerals come from the font here: the painting itself may run on another thread.
    return Texture::generate(size, [=, numerals = Numerals{design.number}] {
        return Bitmap::paint(size, ShirtPainter{design, numerals, blur});
    });
}

TexturePtr paintShorts(Color base, Color trim) {
    return Texture::paint({96, 64}, [=](Vec2 uv) {
        return over(base, trim, std::max(band(uv.x - 0.5F, 0.045F), band(uv.y - 0.065F, 0.04F)), 0.014F);
    });
}

TexturePtr paintSocks(Color base, Color trim) {
    // Four pixels are enough across, since the colour depends on the height alone.
    return Texture::paint({4, 128}, [=](Vec2 uv) {
        const Color knit = over(base, base.shaded(0.88F), band(uv.y - 0.76F, 0.02F), 0.02F);
        // The absolute value makes two rings out of one band, centred on 0.83 and 0.92.
        return over(knit, trim, band(std::abs(uv.y - 0.875F) - 0.045F, 0.045F), 0.01F);
    });
}

TexturePtr paintBoots(Color base, Color accent) {
    return Texture::paint({96, 64}, [=](Vec2 uv) {
        constexpr float kBlur = 0.016F;
        // 0 along the laces and 0.5 where the texture's two edges meet under the foot, which makes
        // both sides of the boot alike.
        const float fromTop = std::abs(uv.x - 0.5F);

        const float bolt =
            std::min(band(fromTop - 0.23F + std::abs(uv.y - 0.45F) * 0.25F, 0.045F), band(uv.y - 0.45F, 0.4F));
        // The sine cuts the strip into about four laces between 0.43 and 0.67.
        const float laces = std::min({0.05F - fromTop, band(uv.y - 0.55F, 0.24F), 0.02F * std::sin(uv.y * 105)});
        const Color upper = over(base, accent, std::max(bolt, laces), kBlur);
        const float studs = std::min(band(fromTop - 0.43F, 0.04F), 0.03F * (std::sin(uv.y * 36) - 0.4F));
        // The sole covers the upper beyond 0.345 from the top, and the studs go on last, in the
        // base colour, to show against it.
        return over(over(upper, lerp(accent, kBlack, 0.35F), std::min(fromTop - 0.345F, uv.y - 0.03F), kBlur), base,
                    studs, kBlur);
    });
}

} // namespace tc
