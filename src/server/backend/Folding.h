// Names as people read them, rather than as bytes: whether one shows anything at all, and the form under which two
// that look alike are the same.
#pragma once

#include <string>
#include <string_view>

namespace tc {

/// Whether the valid UTF-8 `name` has a letter that is drawn: not a space, a joiner, a mark on nothing or a filler.
bool hasVisibleLetter(std::string_view name);
/// Compatibility forms composed, and case folded, so "Ａlice", "alice" and "ALICE" meet. Empty for invalid UTF-8.
std::string foldedName(std::string_view name);

} // namespace tc
