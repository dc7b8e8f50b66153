// The pictures that the server hands out: the badge of an account, drawn from its name.
#pragma once

#include <string>
#include <string_view>

namespace tc {

/// Pixels a side.
constexpr int kPicturePixels = 96;

/// A PNG file.
std::string pictureOf(std::string_view name);

} // namespace tc
