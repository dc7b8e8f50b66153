// Sets text in lines. Measures are in ems.
#pragma once

#include "engine/ui/Font.h"

namespace tc {

struct TextLine {
    struct Letter {
        const Font::Glyph* glyph;
        float x;
    };

    std::vector<Letter> letters;
    float width = 0;
};

/// Breaks at line feeds, and between words where a line would be wider than `maxWidth`.
std::vector<TextLine> setLines(Font& font, std::u32string_view text, float maxWidth);

} // namespace tc
