/*
 * Takes an object's initial text as a localization key when it wakes, then overwrites that text
 * with the translation.
 */
#include "game/home/menus/AutoLocalizingText.h"

#include "engine/ui/Text.h"
#include "game/core/DataSaver.h"
#include "game/core/Localization.h"

namespace tc {

void AutoLocalizingText::awake() {
    thisText = object().require<Text>();
    startingKey = thisText->text;
}

void AutoLocalizingText::start() {
    if (thisText->text == startingKey) Localize();
}

// Before awake has stored the key, the text itself still holds it.
std::string AutoLocalizingText::key() const { return thisText ? startingKey : object().require<Text>().text; }

void AutoLocalizingText::Localize() {
    if (thisText && DataSaver::instance) thisText->text = localized(startingKey);
}

} // namespace tc
