#include "engine/ui/TextLayout.h"

namespace tc {

namespace {

void append(TextLine& line, Font& font, std::u32string_view text) {
    for (const char32_t letter : text) {
        const Font::Glyph& glyph = font.glyph(letter);
        if (!line.letters.empty()) line.width += font.kerning(*line.letters.back().glyph, glyph);
        line.letters.push_back({&glyph, line.width});
        line.width += glyph.advance;
    }
}

} // namespace

std::vector<TextLine> setLines(Font& font, std::u32string_view text, float maxWidth) {
    std::vector<TextLine> lines(1);
    while (!text.empty()) {
        if (text.front() == U'\n') {
            lines.emplace_back();
            text.remove_prefix(1);
            continue;
        }
        // A word, with the space before it.
        const std::u32string_view word = text.substr(0, text.find_first_of(U" \n", 1));
        text.remove_prefix(word.size());

        TextLine longer = lines.back();
        append(longer, font, word);
        if (longer.width <= maxWidth || lines.back().letters.empty()) {
            lines.back() = std::move(longer);
        } else {
            append(lines.emplace_back(), font, word.substr(1));
        }
    }
    return lines;
}

} // namespace tc
