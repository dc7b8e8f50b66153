// A typeface as distance fields, so one set of glyphs serves every size. Measures are in ems.
#pragma once

#include "engine/render/Texture.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>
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

    /// Makes the fields of these letters, first to last, on a thread of its own, so that the first drawing of a text
    /// finds them made. A letter that is drawn before its turn has its field made there and then, as without this.
    void prepare(std::u32string letters);

private:
    struct Face;

    /// By glyph index: a field made ahead and not yet taken, or an empty one for a glyph whose field is no longer
    /// wanted from the thread.
    struct Prepared {
        std::mutex lock;
        std::map<unsigned, std::vector<std::uint8_t>> fields;
    };

    std::vector<std::uint8_t> field(unsigned index, Size corner, Size size);

    std::unique_ptr<Face> face_;
    std::map<char32_t, Glyph> glyphs_;
    Prepared prepared_;
    /// Last, so that it stops before what it fills goes.
    std::jthread preparing_;
};

} // namespace tc
