#pragma once

#include "engine/ui/Text.h"
#include "scenes/kit/Palette.h"

namespace tc::kit {

/// What a label says. A plain string is a key of the localization table.
struct Caption {
    std::string text;
    bool isKey = true;

    Caption(const char* key) : text(key) {}
    Caption(std::string key) : text(std::move(key)) {}
};

/// Shown as it stands: a number, a name, or a label that code will fill in.
Caption literal(std::string text = {});

/// Heavy italic capitals with an ink outline: titles, numbers and buttons.
Text& title(Object& parent, std::string name, const Caption& caption, const Place& where, float size = 20);
Text& sentence(Object& parent, std::string name, const Caption& caption, const Place& where, float size = 14);

/// Has the glyphs of these letters made ahead, most wanted first, in both faces that labels use.
void prepareLetters(std::u32string_view letters);

} // namespace tc::kit
