/*
 * Edits one line of text while the field has the focus, and mirrors it into the label every frame.
 * The shared `focus` lets at most one field take the keys.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Utf8.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace tc {

// Editing comes first, so the label, placeholder and caret show this frame's text.
void InputField::update() {
    if (focused()) edit();
    if (label) label->text = secret ? encodeUtf8(std::u32string(decodeUtf8(text).size(), U'•')) : text;
    if (placeholder) placeholder->setActive(text.empty());
    if (caret && label) {
        caret->object().setActive(focused() && std::fmod(Time::real(), 1) < 0.6);
        caret->setAnchoredPosition({label->width() + 1, 0});
    }
}

void InputField::edit() {
    // Whole code points are edited, so backspace never leaves half a UTF-8 sequence, and
    // `maxLength` counts letters, not bytes.
    std::u32string letters = decodeUtf8(text);
    if (Input::keyPressed("backspace") && !letters.empty()) letters.pop_back();
    for (const char32_t letter : decodeUtf8(Input::typed())) {
        if (letter >= U' ' && std::ssize(letters) < maxLength) letters.push_back(letter);
    }
    if (std::string edited = encodeUtf8(letters); edited != text) {
        text = std::move(edited);
        changed.raise(text);
    }

    const bool touchedElsewhere =
        Input::pressed() && !rect().worldRect().contains(Canvas::screenToWorld(Input::position()));
    if (touchedElsewhere || Input::takeKey("enter")) {
        // The focus is dropped before the event, so a listener may give it to a field again.
        focus = {};
        if (!touchedElsewhere) submitted.raise(text);
    }
}

} // namespace tc
