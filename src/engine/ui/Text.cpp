/*
 * Fits text to its rectangle and draws it from glyph fields. `setting` breaks the lines and
 * shrinks the size until they fit, and keeps the result until one of its inputs changes. `paint`
 * draws the same setting in up to three layers. Line and glyph measures are in multiples of the
 * letter size, so they are multiplied by it only when drawn.
 */
#include "engine/ui/Text.h"

#include "engine/core/Utf8.h"

#include <limits>

namespace tc {

namespace {

float share(Align align) { return static_cast<float>(align) / 2; }

} // namespace

Text& Text::aligned(Align across, Align down) {
    style.across = across;
    style.down = down;
    return *this;
}

Text& Text::colored(Gradient fill) {
    style.fill = fill;
    return *this;
}

const Text::Setting& Text::setting() {
    // Whatever affects the line breaks or the size must be among these, or a change would leave
    // the old setting in use. Colours and alignment do not, so changing them costs no new layout.
    Inputs inputs{text,          style.font,
                  rect().size(), {style.size, style.minSize, style.lineSpacing, style.outline},
                  style.wraps,   style.upperCase};
    if (inputs == inputs_) return setting_;
    inputs_ = std::move(inputs);

    std::u32string letters = decodeUtf8(text);
    if (style.upperCase) std::ranges::transform(letters, letters.begin(), toUpper);

    constexpr float kShrink = 0.94F;
    // A `minSize` above `size` must not make the text larger.
    const float smallest = std::min(style.minSize, style.size);
    setting_.size = style.size;
    while (true) {
        // The outline takes its width from both sides of the line.
        const Vec2 room = inputs_.room / setting_.size - Vec2{2 * style.outline, 0};
        setting_.lines =
            setLines(Font::named(style.font), letters, style.wraps ? room.x : std::numeric_limits<float>::max());
        setting_.width = std::ranges::max(setting_.lines, {}, &TextLine::width).width;
        // Slightly less than the full height of 1 that `paintLetters` uses, so a box exactly one
        // line tall still fits its line despite rounding.
        const float height = 0.99F + static_cast<float>(setting_.lines.size() - 1) * style.lineSpacing;
        setting_.fits = setting_.width <= room.x && height <= room.y;
        if (setting_.fits || setting_.size <= smallest) return setting_;
        // From 40 with a minimum of 36 the sizes tried are 40, 37.6 and 36. The last is kept even
        // if the text does not fit.
        setting_.size = std::max(setting_.size * kShrink, smallest);
    }
}

void Text::paint(Painter& painter) {
    const Color ink = style.outlineColor.withAlpha(style.outlineColor.a * color.a);
    // Back to front, with every letter in each layer, so no outline covers a neighbour's fill. The
    // drop is as wide as the outlined letters.
    if (style.drop > 0) paintLetters(painter, ink, style.outline, style.drop);
    if (style.outline > 0) paintLetters(painter, ink, style.outline, 0);
    paintLetters(painter, {style.fill.top * color, style.fill.bottom * color}, 0, 0);
}

void Text::paintLetters(Painter& painter, Gradient fill, float grow, float drop) {
    const auto& [lines, size, widest, fitted] = setting();
    const Rect box = rect().rect();
    const float height = (1 + static_cast<float>(lines.size() - 1) * style.lineSpacing) * size;
    const float top = box.max.y - (box.size().y - height) * share(style.down);
    // Centres the capitals in the first line's height; `drop` lowers the layer by that share of
    // the letter size.
    float baseline = top - ((1 + Font::kCapHeight) / 2 + drop) * size;

    for (const TextLine& line : lines) {
        // Negative when the line is too wide; centred text then spills over both sides equally.
        const float slack = box.size().x - (line.width + 2 * style.outline) * size;
        const float start = box.min.x + style.outline * size + slack * share(style.across);
        for (const auto& [glyph, x] : line.letters) {
            // Nothing to draw, but the following letters have their own `x`, so the gap stays.
            if (!glyph->field) continue;
            const Vec2 pen{start + x * size, baseline};
            painter.glyph({pen + glyph->box.min * size, pen + glyph->box.max * size}, *glyph->field, fill,
                          Font::kFieldRange * size, grow * size);
        }
        baseline -= style.lineSpacing * size;
    }
}

} // namespace tc
