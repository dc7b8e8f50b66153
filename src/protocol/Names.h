// What a name or a password may be, wherever one crosses the network.
#pragma once

#include <string_view>

namespace tc {

constexpr int kMaxNameLetters = 25;
constexpr std::size_t kMinPasswordBytes = 8;
constexpr std::size_t kMaxPasswordBytes = 128;

/// 1 to 25 letters of sound UTF-8, with no control character and no space at either end.
bool isValidName(std::string_view name);
bool isValidPassword(std::string_view password);
/// 64 lowercase hex digits: the form of device identifiers and of tokens.
bool isValidSecret(std::string_view secret);

} // namespace tc
