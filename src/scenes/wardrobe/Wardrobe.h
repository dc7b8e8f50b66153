// The wardrobe window "Vestuario": a lit footballer with his ball, turned by dragging, and the gear to dress him in.
#pragma once

#include "engine/render/Material.h"

#include <array>
#include <vector>

namespace tc {

class CustomizationManager;
class Object;
struct Economy;

/// Under the canvas, over everything that is already on it. The premium kits dress the window's own model and
/// these others: each a shirt, shorts and socks.
CustomizationManager& addWardrobe(Object& canvas, const Economy& economy,
                                  const std::vector<std::array<MaterialPtr, 3>>& onlineModels = {});

} // namespace tc
