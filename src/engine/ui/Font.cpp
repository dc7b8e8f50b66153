#include "engine/ui/Font.h"

#include "engine/assets/Assets.h"
#include "engine/core/Fault.h"
#include "engine/core/Log.h"

#include <algorithm>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H

namespace tc {

namespace {

constexpr int kPixelsPerEm = 64;
constexpr int kSpread = 12;
constexpr float kFixedPerEm = kPixelsPerEm * 64;

} // namespace

struct Font::Face {
    std::string data;
    FT_Library library = nullptr;
    FT_Face face = nullptr;
};

Font& Font::named(const std::string& name) {
    static std::map<std::string, Font> fonts;
    if (!fonts.contains(name)) fonts.try_emplace(name, assets::bytes("Fonts/" + name + ".ttf").value_or(""));
    return fonts.at(name);
}

Font::Font(std::string data) : face_(std::make_unique<Face>(Face{std::move(data)})) {
    auto& [bytes, library, face] = *face_;
    FT_Init_FreeType(&library);
    if (FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(bytes.data()), std::ssize(bytes), 0, &face) != 0) {
        FT_Done_FreeType(library);
        throw FatalError{fmt::format("The game's fonts are missing from {}", assets::folder())};
    }
    FT_Set_Pixel_Sizes(face, 0, kPixelsPerEm);
    FT_Property_Set(library, "bsdf", "spread", &kSpread);
}

Font::~Font() { FT_Done_FreeType(face_->library); }

const Font::Glyph& Font::glyph(char32_t letter) {
    const auto [entry, added] = glyphs_.try_emplace(letter);
    Glyph& made = entry->second;
    if (!added) return made;

    made.index = FT_Get_Char_Index(face_->face, letter);
    if (made.index == 0) log::warnOnce(fmt::format("Missing glyph U+{:04X}", static_cast<unsigned>(letter)));
    if (FT_Load_Glyph(face_->face, made.index, FT_LOAD_NO_HINTING) != 0) return made;

    const FT_GlyphSlotRec& slot = *face_->face->glyph;
    made.advance = static_cast<float>(slot.advance.x) / kFixedPerEm;
    if (slot.outline.n_points == 0) return made;

    const Size size = Size{slot.bitmap.width, slot.bitmap.rows} + 2 * kSpread;
    const Size corner{slot.bitmap_left - kSpread, slot.bitmap_top + kSpread - size.y};
    made.box = {Vec2{corner} / float{kPixelsPerEm}, Vec2{corner + size} / float{kPixelsPerEm}};
    // A field takes FreeType milliseconds, and the atlas asks again each time that it has been cleared: so the field
    // is kept, a byte a pixel.
    made.field = Texture::generate(
        size, [this, index = made.index, corner, size, kept = std::make_shared<std::vector<std::uint8_t>>()] {
            if (kept->empty()) *kept = renderField(index, corner, size);
            Bitmap field{size};
            std::ranges::transform(*kept, field.pixels.begin(),
                                   [](std::uint8_t distance) { return std::uint32_t{distance} << 24; });
            return field;
        });
    return made;
}

std::vector<std::uint8_t> Font::renderField(unsigned index, Size corner, Size size) const {
    // By way of a coverage bitmap: FreeType's fields straight from outlines trip over overlapping contours.
    std::vector<std::uint8_t> field(static_cast<std::size_t>(size.x) * size.y);
    FT_GlyphSlotRec& slot = *face_->face->glyph;
    if (FT_Load_Glyph(face_->face, index, FT_LOAD_NO_HINTING | FT_LOAD_RENDER) != 0 ||
        FT_Render_Glyph(&slot, FT_RENDER_MODE_SDF) != 0) {
        return field;
    }
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const auto column = static_cast<unsigned>(corner.x + x - slot.bitmap_left);
            const auto row = static_cast<unsigned>(slot.bitmap_top - 1 - corner.y - y);
            if (column < slot.bitmap.width && row < slot.bitmap.rows)
                field[static_cast<std::size_t>(y) * size.x + x] = slot.bitmap.buffer[row * slot.bitmap.pitch + column];
        }
    }
    return field;
}

float Font::kerning(const Glyph& left, const Glyph& right) const {
    FT_Vector shift{};
    FT_Get_Kerning(face_->face, left.index, right.index, FT_KERNING_UNFITTED, &shift);
    return static_cast<float>(shift.x) / kFixedPerEm;
}

} // namespace tc
