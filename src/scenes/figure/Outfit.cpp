/*
 * Paints each garment and the skin, and wraps every texture in a material with its own gloss, from
 * dull cloth to shiny boots.
 */
#include "scenes/figure/Outfit.h"

namespace tc {

namespace {

MaterialPtr finished(TexturePtr texture, float specular, float shininess) {
    return makeMaterial(
        {.texture = std::move(texture), .repeats = false, .specular = specular, .shininess = shininess, .rim = 0.3F});
}

MaterialPtr cloth(TexturePtr texture) { return finished(std::move(texture), 0.07F, 8); }

} // namespace

// Only the shirt and the skin heed `seen`. Shorts take their trim from the shirt's base, socks
// from its trim.
Outfit makeOutfit(const OutfitDesign& design, SeenFrom seen) {
    return {.shirt = cloth(paintShirt(design.shirt, seen)),
            .shorts = cloth(paintShorts(design.shorts, design.shirt.base)),
            .socks = cloth(paintSocks(design.socks, design.shirt.trim)),
            .boots = finished(paintBoots(design.boots, kWhite), 0.4F, 40),
            .skin = finished(paintSkin(design.complexion, seen), 0.12F, 18)};
}

} // namespace tc
