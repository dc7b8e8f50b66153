// What the career's windows celebrate with.
#pragma once

#include "engine/ui/RectTransform.h"

namespace tc {

/// A golden cup in its laurel, before turning rays.
Object& addTrophy(Object& parent, const Place& where);
/// Bursts from the parent's top edge whenever it is shown.
Object& addConfetti(Object& parent);
/// Plays the stored sound whenever the object is shown.
void soundWhenShown(Object& object, const std::string& sound, float volume = 1);

} // namespace tc
