// Small operations on UTF-8 texts. They count characters, not bytes, and read numbers alike in every locale.
#pragma once

#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tc::Extensions2 {

/// A language's rules for texts, named by its tag such as "tr-TR" or "en".
struct CultureInfo {
    std::string_view name;
};

/// The first character in upper case, as no language in particular writes it.
std::string Capitalize(std::string_view text);
/// The first character in upper case as `culture` writes it: in Turkish and Azerbaijani, "i" becomes "İ".
std::string Capitalize(std::string_view text, CultureInfo culture);
std::string DropFirst(std::string_view text, std::size_t charCount);
std::string DropLast(std::string_view text, std::size_t charCount);
std::string Reverse(std::string_view text);
std::string Truncate(std::string_view text, std::size_t charCount);
std::string_view Trim(std::string_view text);

struct SplitOptions {
    /// The last part holds all that is left.
    std::size_t count = std::numeric_limits<std::size_t>::max();
    /// Decided before trimming.
    bool dropEmpty = false;
};

std::vector<std::string> SplitAndTrim(std::string_view text, const std::vector<std::string_view>& separators,
                                      SplitOptions options = {});

/// `parse` answers an optional.
template <class Value, class Parser> Value TryParse(std::string_view text, Parser parse, Value defaultValue) {
    return parse(text).value_or(defaultValue);
}

template <class Number> std::optional<Number> parseNumber(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const auto parsed = std::from_chars(text.begin(), text.end(), value);
    return parsed.ec == std::errc{} && parsed.ptr == text.end() ? std::optional{value} : std::nullopt;
}

inline double ToDouble(std::string_view text, double fallback = 0) {
    return TryParse(text, parseNumber<double>, fallback);
}
inline float ToFloat(std::string_view text, float fallback = 0) { return TryParse(text, parseNumber<float>, fallback); }
inline int ToInt(std::string_view text, int fallback = 0) { return TryParse(text, parseNumber<int>, fallback); }
inline std::int64_t ToLong(std::string_view text, std::int64_t fallback = 0) {
    return TryParse(text, parseNumber<std::int64_t>, fallback);
}

} // namespace tc::Extensions2
