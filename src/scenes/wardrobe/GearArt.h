// The wardrobe's gear, painted from the tables "shirts", "shorts", "boots", "balls" and "skins": the textures that
// the stored-asset paths of `ResourceLoader` name, and the grid's pictures of them.
#pragma once

#include "engine/render/Texture.h"
#include "scenes/figure/KitPainter.h"

#include <vector>

namespace tc {

/// Makes the gear's textures findable by their paths. Once is enough for the whole run.
void provideGearTextures();

/// Items in a category of `CustomizationManager::GearType`, 0 to 4.
int gearItems(int category);
/// In coins, by item.
std::vector<int> gearPrices(int category);
/// The grid's square picture of an item.
TexturePtr gearIcon(int category, int item);

/// A shirt's square picture, as the grid shows one.
TexturePtr shirtPicture(const ShirtDesign& design);

void checkWardrobeContent();

} // namespace tc
