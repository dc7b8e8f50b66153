// A typeface as distance fields, so one set of glyphs serves every size. Measures are in ems.
#pragma once

#include "engine/render/Texture.h"

#include <cstdint>
#include <map>
#include <vector>

namespace tc {

class Font {
public:
    /// The distances that a glyph's field spans; an outline can be almost half of this.
    static constexpr float kFieldRange = 24.0F / 64;
    static constexpr float kCapHeight = 0.72F;

    struct Glyph {
        float advance = 0;
        /// Of the field, from the pen's place on the baseline.
        Rect box;
        /// Null for a blank.
        TexturePtr field;
        unsigned index = 0;
    };

    /// The stored font `Fonts/<name>.ttf`, loaded once. Without it the game cannot go on.
    static Font& named(const std::string& name);

    explicit Font(std::string data);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const Glyph& glyph(char32_t letter);
    float kerning(const Glyph& left, const Glyph& right) const;

private:
    struct Face;

    /// Its distances, a byte a pixel, by rows from the bottom.
    std::vector<std::uint8_t> renderField(unsigned index, Size corner, Size size) const;

    std::unique_ptr<Face> face_;
    std::map<char32_t, Glyph> glyphs_;
};

} // namespace tc
