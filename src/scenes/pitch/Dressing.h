// The home supporters of a career stage: their colours, and the pictures of them and of their flags.
#pragma once

#include "engine/render/Texture.h"

namespace tc {

struct Dressing {
    /// Most of the crowd wears the first or the second; the third is a trim.
    Color first;
    Color second;
    Color trim;
    Color seats;
    Color greenSmoke;
    Color yellowSmoke;
    Color keeper;
};

/// By stage, from the table "dressings".
std::vector<Dressing> loadDressings();

/// The metres of a tier that one picture of the crowd covers, from aisle to aisle.
inline constexpr float kCrowdTile = 10.5F;
std::vector<TexturePtr> paintCrowdBook(const Dressing& dressing);

/// Each picture holds this many square cells side by side, with a flag on its pole in each.
inline constexpr int kFlagDesigns = 4;
std::vector<TexturePtr> paintFlagBook(const Dressing& dressing);

} // namespace tc
