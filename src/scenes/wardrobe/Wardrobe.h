// The wardrobe window "Vestuario": a lit footballer with his ball, turned by dragging, and the gear to dress him in.
#pragma once

namespace tc {

class CustomizationManager;
class Object;
struct Economy;

/// Under the canvas, over everything that is already on it.
CustomizationManager& addWardrobe(Object& canvas, const Economy& economy);

} // namespace tc
