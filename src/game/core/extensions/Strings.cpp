/*
 * Decodes UTF-8 into characters, edits those and encodes the result, so that no multi-byte
 * character is cut in two. Trimming and splitting stay on the bytes, which suffices for ASCII
 * blanks and whole separators.
 */
#include "game/core/extensions/Strings.h"

#include "engine/core/Utf8.h"

#include <algorithm>

namespace tc::Extensions2 {

std::string Capitalize(std::string_view text) {
    std::u32string letters = decodeUtf8(text);
    if (!letters.empty()) letters.front() = toUpper(letters.front());
    return encodeUtf8(letters);
}

std::string Capitalize(std::string_view text, CultureInfo culture) {
    // "tr-TR" and "tr_TR" give "tr"; in a bare "tr" nothing is found, and `substr` takes the whole
    // name.
    const std::string_view language = culture.name.substr(0, culture.name.find_first_of("-_"));
    if (text.starts_with('i') && (language == "tr" || language == "az")) {
        return "\u0130" + std::string{text.substr(1)};
    }
    return Capitalize(text);
}

std::string DropFirst(std::string_view text, std::size_t charCount) {
    return encodeUtf8(decodeUtf8(text).erase(0, charCount));
}

std::string DropLast(std::string_view text, std::size_t charCount) {
    // Taking the smaller number keeps the unsigned subtraction from wrapping: dropping 5 of 3
    // characters leaves 0.
    const std::size_t length = decodeUtf8(text).size();
    return Truncate(text, length - std::min(charCount, length));
}

std::string Reverse(std::string_view text) {
    std::u32string letters = decodeUtf8(text);
    std::reverse(letters.begin(), letters.end());
    return encodeUtf8(letters);
}

std::string Truncate(std::string_view text, std::size_t charCount) {
    return encodeUtf8(decodeUtf8(text).substr(0, charCount));
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    text.remove_prefix(std::min(text.find_first_not_of(kWhiteSpace), text.size()));
    // In a blank text nothing is found, and `npos` + 1 wraps to 0, which gives an empty view.
    return text.substr(0, text.find_last_not_of(kWhiteSpace) + 1);
}

std::vector<std::string> SplitAndTrim(std::string_view text, const std::vector<std::string_view>& separators,
                                      SplitOptions options) {
    std::vector<std::string> parts;
    while (parts.size() < options.count) {
        std::size_t cut = text.size();
        std::size_t width = 0;
        for (const std::string_view separator : separators) {
            const std::size_t at = text.find(separator);
            // The earliest separator wins, and at the same place the one listed first. An empty
            // one would match at 0 without moving on.
            if (separator.empty() || at >= cut) continue;
            cut = at;
            width = separator.size();
        }
        const bool dropped = cut == 0 && options.dropEmpty;
        // With a count of 2, "a,b,c" gives "a" and "b,c". Dropped parts do not use up the count.
        const bool last = width == 0 || (!dropped && parts.size() + 1 == options.count);
        if (!dropped) parts.emplace_back(Trim(last ? text : text.substr(0, cut)));
        if (last) break;
        text.remove_prefix(cut + width);
    }
    return parts;
}

} // namespace tc::Extensions2
