#include "protocol/Names.h"

#include <array>
#include <bit>
#include <optional>

namespace tc {

namespace {

/// Takes one letter off the front of `text`; none if its bytes are not the shortest UTF-8 of a letter.
std::optional<char32_t> takeLetter(std::string_view& text) {
    constexpr std::array<char32_t, 5> kLeastOfLength{0, 0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<unsigned char>(text.front());
    const auto ones = static_cast<std::size_t>(std::countl_one(lead));
    const std::size_t length = ones == 0 ? 1 : ones;
    if (ones == 1 || ones > 4 || length > text.size()) return std::nullopt;

    char32_t letter = lead & (0x7FU >> ones);
    for (const char byte : text.substr(1, length - 1)) {
        if ((byte & 0xC0) != 0x80) return std::nullopt;
        letter = letter << 6 | (byte & 0x3F);
    }
    text.remove_prefix(length);
    const bool surrogate = letter >= 0xD800 && letter <= 0xDFFF;
    if (letter < kLeastOfLength[length] || letter > 0x10FFFF || surrogate) return std::nullopt;
    return letter;
}

/// The C0 and C1 sets, and the marks that break a line or turn the writing round.
bool isControl(char32_t letter) {
    return letter < 0x20 || (letter >= 0x7F && letter <= 0x9F) || (letter >= 0x2028 && letter <= 0x202E) ||
           (letter >= 0x2066 && letter <= 0x2069);
}

} // namespace

bool isValidName(std::string_view name) {
    if (name.empty() || name.front() == ' ' || name.back() == ' ') return false;
    for (int letters = 1; !name.empty(); ++letters) {
        const auto letter = takeLetter(name);
        if (!letter || isControl(*letter) || letters > kMaxNameLetters) return false;
    }
    return true;
}

bool isValidPassword(std::string_view password) {
    return password.size() >= kMinPasswordBytes && password.size() <= kMaxPasswordBytes;
}

bool isValidSecret(std::string_view secret) {
    return secret.size() == 64 && secret.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

} // namespace tc
