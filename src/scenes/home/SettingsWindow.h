#pragma once

#include "engine/ui/RectTransform.h"

namespace tc {

class SettingsScript;

/// The switches for music and sounds, one above the other, in a place of about 260 by 96.
SettingsScript& addAudioSwitches(Object& parent, const Place& where);

/// The home screen's settings with their list of languages. Answers the window, which is hidden at first.
Object& addSettingsWindow(Object& parent);

} // namespace tc
