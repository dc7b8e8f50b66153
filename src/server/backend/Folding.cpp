#include "server/backend/Folding.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

namespace tc {

bool hasVisibleLetter(std::string_view name) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(name.data());
    const auto length = static_cast<std::int32_t>(name.size());
    for (std::int32_t at = 0; at < length;) {
        UChar32 letter = 0;
        U8_NEXT(bytes, at, length, letter);
        if (letter < 0) return false;
        const auto kind = static_cast<UCharCategory>(u_charType(letter));
        const bool mark = kind == U_NON_SPACING_MARK || kind == U_ENCLOSING_MARK || kind == U_COMBINING_SPACING_MARK;
        if (u_isgraph(letter) && !mark && !u_hasBinaryProperty(letter, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) &&
            !u_isUWhiteSpace(letter)) {
            return true;
        }
    }
    return false;
}

std::string foldedName(std::string_view name) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* folding = icu::Normalizer2::getNFKCCasefoldInstance(status);
    if (U_FAILURE(status)) throw std::runtime_error{"Unicode's tables are missing"};
    const icu::UnicodeString text =
        icu::UnicodeString::fromUTF8(icu::StringPiece{name.data(), static_cast<std::int32_t>(name.size())});
    const icu::UnicodeString folded = folding->normalize(text, status);
    std::string bytes;
    if (U_SUCCESS(status)) folded.toUTF8String(bytes);
    return bytes;
}

} // namespace tc
