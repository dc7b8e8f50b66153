/*
 * Makes the texts of the interface in two fixed styles, and prepares the fonts for them. A caption
 * carries its own kind: a key gets a component that localizes it, while one made by literal()
 * stays as written. Both styles go through label(), so that choice is made in one place.
 */
#include "scenes/kit/Labels.h"

#include "engine/core/Utf8.h"
#include "engine/ui/Font.h"
#include "game/home/menus/AutoLocalizingText.h"

namespace tc::kit {

namespace {

Text& label(Object& object, const Caption& caption, TextStyle style) {
    auto& text = object.add<Text>(caption.text, std::move(style));
    if (caption.isKey) object.add<AutoLocalizingText>();
    return text;
}

} // namespace

Caption literal(std::string text) {
    Caption caption{std::move(text)};
    // The constructors of Caption mark any string as a key, so the mark is taken off afterwards.
    caption.isKey = false;
    return caption;
}

Text& title(Object& parent, std::string name, const Caption& caption, const Place& where, float size) {
    return label(addRect(parent, std::move(name), where), caption,
                 {.font = "Lato-BlackItalic",
                  .size = size,
                  .outline = 0.1F,
                  .drop = 0.055F,
                  .outlineColor = kInk,
                  .lineSpacing = 1.02F,
                  .upperCase = true});
}

Text& sentence(Object& parent, std::string name, const Caption& caption, const Place& where, float size) {
    return label(addRect(parent, std::move(name), where), caption,
                 {.font = "Lato-Bold",
                  .size = size,
                  .drop = 0.07F,
                  .outlineColor = kInk.withAlpha(0.45F),
                  .lineSpacing = 1.22F});
}

void prepareLetters(std::u32string_view letters) {
    // Counters and prices are everywhere, and no text of the table spells their digits.
    std::u32string wanted = U"0123456789";
    std::u32string capitals = wanted;
    // Order is kept and doubles are dropped: "aAb" gives the digits and then "aAb" for the plain
    // face, but "AB" for the heavy one, whose style draws capitals.
    for (const char32_t letter : letters) {
        if (wanted.find(letter) == std::u32string::npos) wanted += letter;
        if (capitals.find(toUpper(letter)) == std::u32string::npos) capitals += toUpper(letter);
    }
    Font::named("Lato-BlackItalic").prepare(std::move(capitals));
    Font::named("Lato-Bold").prepare(std::move(wanted));
}

} // namespace tc::kit
