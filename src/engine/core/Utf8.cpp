/*
 * Converts between UTF-8 bytes and whole code points, and raises single letters to upper case.
 */
#include "engine/core/Utf8.h"

#include <bit>

namespace tc {

std::u32string decodeUtf8(std::string_view text) {
    constexpr char32_t kReplacement = 0xFFFD;
    std::u32string letters;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        const int ones = std::countl_one(lead);
        // The leading ones of the first byte give the sequence's length, and the mask strips them.
        // For E2 82 AC there are three ones, leaving 2; two more bytes make it 0x82 and then
        // 0x20AC.
        char32_t letter = lead & (0x7FU >> ones);
        int missing = ones == 0 ? 0 : ones - 1;
        // Stops in front of a byte that does not continue the letter, so a cut-off sequence costs
        // one replacement and the next letter survives.
        while (missing > 0 && i < text.size() && (text[i] & 0xC0) == 0x80) {
            letter = letter << 6 | (text[i++] & 0x3F);
            --missing;
        }
        // A single leading one marks a continuation byte with no lead before it.
        const bool sound = missing == 0 && ones != 1 && ones <= 4 && letter <= 0x10FFFF;
        letters.push_back(sound ? letter : kReplacement);
    }
    return letters;
}

std::string encodeUtf8(std::u32string_view text) {
    std::string bytes;
    for (const char32_t letter : text) {
        const int extra = int{letter >= 0x80} + int{letter >= 0x800} + int{letter >= 0x10000};
        // The cast below keeps the low byte of the shifted pattern: C0, E0 or F0 for one, two or
        // three extra bytes.
        const unsigned marker = extra == 0 ? 0 : 0xFF80U >> extra;
        bytes.push_back(static_cast<char>(marker | letter >> (6 * extra)));
        for (int i = extra - 1; i >= 0; --i) bytes.push_back(static_cast<char>(0x80 | ((letter >> (6 * i)) & 0x3F)));
    }
    return bytes;
}

char32_t toUpper(char32_t letter) {
    if (letter == U'œ') return U'Œ';
    // These ranges lie 0x20 below their capitals. The division sign sits among them without being
    // a letter, and œ, whose capital is its direct neighbour, is handled above.
    const bool lower = (letter >= U'a' && letter <= U'z') || (letter >= U'à' && letter <= U'þ' && letter != U'÷');
    return lower ? letter - 0x20 : letter;
}

} // namespace tc
