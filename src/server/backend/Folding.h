// Names as people read them, rather than as bytes: whether one shows anything at all, and the form under which two
// that look alike are the same.
#pragma once

#include <string>
#include <string_view>

namespace tc {

/// Whether the valid UTF-8 `name` has a letter that is drawn: not a space, a joiner, a mark on nothing or a filler.
bool hasVisibleLetter(std::string_view name);
/// Compatibility forms composed and case folded, so that "Ａlice", "alice" and "ALICE" meet; and letters of other
/// scripts that are drawn alike taken as one, so that "Аlice" with a Cyrillic А meets them too.
std::string foldedName(std::string_view name);

} // namespace tc
