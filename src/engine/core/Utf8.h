#pragma once

#include <string>
#include <string_view>

namespace tc {

/// Malformed bytes come out as U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);

/// Upper case for ASCII and the accented letters of western Europe.
char32_t toUpper(char32_t letter);

} // namespace tc
