/*
 * Turns letters of a typeface into distance fields and measures, through FreeType. glyph()
 * measures a letter once and gives it a texture whose pixels are made on demand; field() supplies
 * them, from what the prepare() thread has finished or by rendering on the spot. That thread opens
 * a library and face of its own, and shares with the drawing side the font's bytes, which it
 * reads, and the locked map of fields.
 */
#include "engine/ui/Font.h"

#include "engine/assets/Assets.h"
#include "engine/core/Fault.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <optional>
#include <utility>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H

namespace tc {

namespace {

constexpr int kPixelsPerEm = 64;
// Pixels of distance on either side of an outline. Font::kFieldRange is twice this over the em, 24
// / 64, and has to change with it.
constexpr int kSpread = 12;
// FreeType gives these measures in 64ths of a pixel, so an advance of 2048 is half an em.
constexpr float kFixedPerEm = kPixelsPerEm * 64;

bool open(const std::string& bytes, FT_Library& library, FT_Face& face) {
    FT_Init_FreeType(&library);
    // FreeType reads from `bytes` without copying them, so they must outlive the face.
    if (FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(bytes.data()), std::ssize(bytes), 0, &face) != 0) {
        FT_Done_FreeType(library);
        library = nullptr;
        return false;
    }
    FT_Set_Pixel_Sizes(face, 0, kPixelsPerEm);
    FT_Property_Set(library, "bsdf", "spread", &kSpread);
    return true;
}

bool loadOutline(FT_Face face, unsigned index) { return FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING) == 0; }

struct FieldPlace {
    Size corner;
    Size size;
};

/// Of the outline just loaded: where its field lies, in pixels from the pen; none for a blank.
std::optional<FieldPlace> fieldPlace(const FT_GlyphSlotRec& slot) {
    if (slot.outline.n_points == 0) return std::nullopt;
    const Size size = Size{slot.bitmap.width, slot.bitmap.rows} + 2 * kSpread;
    // A bitmap 30 by 40 with left 2 and top 40 gives a field 54 by 64 with its lower left corner
    // at {-10, -12}.
    return FieldPlace{{slot.bitmap_left - kSpread, slot.bitmap_top + kSpread - size.y}, size};
}

/// Its distances, a byte a pixel, by rows from the bottom.
std::vector<std::uint8_t> renderField(FT_Face face, unsigned index, FieldPlace place) {
    // By way of a coverage bitmap: FreeType's fields straight from outlines trip over overlapping contours.
    const auto [corner, size] = place;
    std::vector<std::uint8_t> field(static_cast<std::size_t>(size.x) * size.y);
    FT_GlyphSlotRec& slot = *face->glyph;
    if (FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_RENDER) != 0 ||
        FT_Render_Glyph(&slot, FT_RENDER_MODE_SDF) != 0) {
        // Full size but all zero; an empty vector would mean a field not yet made.
        return field;
    }
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            // A pixel left of or above the bitmap gives a negative number, which turns huge as
            // unsigned and fails the one bounds test. Rows are flipped, since the bitmap's first
            // row is its top.
            const auto column = static_cast<unsigned>(corner.x + x - slot.bitmap_left);
            const auto row = static_cast<unsigned>(slot.bitmap_top - 1 - corner.y - y);
            if (column < slot.bitmap.width && row < slot.bitmap.rows)
                field[static_cast<std::size_t>(y) * size.x + x] = slot.bitmap.buffer[row * slot.bitmap.pitch + column];
        }
    }
    return field;
}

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
    if (!open(face_->data, face_->library, face_->face))
        throw FatalError{fmt::format("The game's fonts are missing from {}", assets::folder())};
}

Font::~Font() {
    // Assigning an empty jthread asks the thread to stop and waits for it to end, which takes at
    // most the letter in hand.
    preparing_ = {};
    FT_Done_FreeType(face_->library);
}

const Font::Glyph& Font::glyph(char32_t letter) {
    const auto [entry, added] = glyphs_.try_emplace(letter);
    Glyph& made = entry->second;
    if (!added) return made;

    made.index = FT_Get_Char_Index(face_->face, letter);
    if (made.index == 0) log::warnOnce(fmt::format("Missing glyph U+{:04X}", static_cast<unsigned>(letter)));
    if (!loadOutline(face_->face, made.index)) return made;

    const FT_GlyphSlotRec& slot = *face_->face->glyph;
    made.advance = static_cast<float>(slot.advance.x) / kFixedPerEm;
    const auto place = fieldPlace(slot);
    if (!place) return made;

    const auto [corner, size] = *place;
    made.box = {Vec2{corner} / float{kPixelsPerEm}, Vec2{corner + size} / float{kPixelsPerEm}};
    // A field takes FreeType milliseconds, and the atlas asks again each time that it has been cleared: so the field
    // is kept, a byte a pixel.
    made.field = Texture::generate(
        size, [this, index = made.index, corner, size, kept = std::make_shared<std::vector<std::uint8_t>>()] {
            // Empty on the first call; `kept` is shared, so copies of this function reuse one
            // field.
            if (kept->empty()) *kept = field(index, corner, size);
            Bitmap field{size};
            std::ranges::transform(*kept, field.pixels.begin(),
                                   [](std::uint8_t distance) { return std::uint32_t{distance} << 24; });
            return field;
        });
    return made;
}

std::vector<std::uint8_t> Font::field(unsigned index, Size corner, Size size) {
    {
        const std::scoped_lock held{prepared_.lock};
        // Taken, or marked as made here: the thread leaves it alone from now on.
        std::vector<std::uint8_t>& ahead = prepared_.fields[index];
        if (!ahead.empty()) return std::exchange(ahead, {});
    }
    // Outside the lock, so the thread can store its fields meanwhile.
    return renderField(face_->face, index, {corner, size});
}

void Font::prepare(std::u32string letters) {
    // A second call stops and joins the earlier thread, and the fields it stored remain.
    preparing_ = std::jthread{[this, letters = std::move(letters)](const std::stop_token& stop) {
        FT_Library library = nullptr;
        FT_Face face = nullptr;
        if (!open(face_->data, library, face)) return;
        for (const char32_t letter : letters) {
            if (stop.stop_requested()) break;
            const unsigned index = FT_Get_Char_Index(face, letter);
            if (index == 0 || !loadOutline(face, index)) continue;
            const auto place = fieldPlace(*face->glyph);
            if (!place) continue;
            {
                const std::scoped_lock held{prepared_.lock};
                if (prepared_.fields.contains(index)) continue;
            }
            std::vector<std::uint8_t> made = renderField(face, index, *place);
            const std::scoped_lock held{prepared_.lock};
            // Changes nothing if the letter was drawn during the rendering: the mark stays, and
            // this field is dropped.
            prepared_.fields.try_emplace(index, std::move(made));
        }
        FT_Done_FreeType(library);
    }};
}

float Font::kerning(const Glyph& left, const Glyph& right) const {
    FT_Vector shift{};
    // Unfitted keeps fractions of a pixel: a shift of -256 is -0.0625 em.
    FT_Get_Kerning(face_->face, left.index, right.index, FT_KERNING_UNFITTED, &shift);
    return static_cast<float>(shift.x) / kFixedPerEm;
}

} // namespace tc
