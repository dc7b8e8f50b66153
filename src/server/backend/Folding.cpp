/*
 * Decides whether a name shows anything and reduces a name to one comparable spelling, both with
 * ICU. The spelling goes through a case fold, ICU's lookalike skeleton and a second fold, while
 * the visibility check walks the raw UTF-8 one code point at a time. The lookalike checker is the
 * only state that outlives a call.
 */
#include "server/backend/Folding.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uspoof.h>
#include <unicode/utf8.h>

#include <fmt/core.h>

#include <memory>
#include <stdexcept>

namespace tc {

bool hasVisibleLetter(std::string_view name) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(name.data());
    const auto length = static_cast<std::int32_t>(name.size());
    for (std::int32_t at = 0; at < length;) {
        UChar32 letter = 0;
        U8_NEXT(bytes, at, length, letter);
        // U8_NEXT gives a negative value for ill-formed bytes, and that ends the search at once.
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

namespace {

void require(UErrorCode status) {
    if (U_FAILURE(status)) throw std::runtime_error{fmt::format("Unicode's tables fail: {}", u_errorName(status))};
}

icu::UnicodeString folded(const icu::UnicodeString& text) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* folding = icu::Normalizer2::getNFKCCasefoldInstance(status);
    require(status);
    icu::UnicodeString result = folding->normalize(text, status);
    require(status);
    return result;
}

/// The checker only reads once it is made, and any thread may use it.
const USpoofChecker& lookalikes() {
    // One thread makes the static while the others wait; if making it throws, the next call tries
    // again.
    static const std::unique_ptr<USpoofChecker, void (*)(USpoofChecker*)> checker = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<USpoofChecker, void (*)(USpoofChecker*)> made{uspoof_open(&status), uspoof_close};
        require(status);
        return made;
    }();
    return *checker;
}

} // namespace

std::string foldedName(std::string_view name) {
    const icu::UnicodeString text =
        icu::UnicodeString::fromUTF8(icu::StringPiece{name.data(), static_cast<std::int32_t>(name.size())});
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString skeleton;
    // Folding comes first so that "ALICE" and "alice" enter as the same letters, and again
    // afterwards because the skeleton's replacements need not be in folded form.
    uspoof_getSkeletonUnicodeString(&lookalikes(), 0, folded(text), skeleton, &status);
    require(status);
    std::string bytes;
    folded(skeleton).toUTF8String(bytes);
    return bytes;
}

} // namespace tc
