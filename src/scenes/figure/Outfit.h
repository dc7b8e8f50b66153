// What a footballer wears. Figures that share a material change together when its texture is swapped.
#pragma once

#include "engine/render/Material.h"
#include "scenes/figure/KitPainter.h"

namespace tc {

struct Outfit {
    MaterialPtr shirt;
    MaterialPtr shorts;
    MaterialPtr socks;
    MaterialPtr boots;
    MaterialPtr skin;

    std::vector<MaterialPtr> all() const { return {shirt, shorts, socks, boots, skin}; }
};

struct OutfitDesign {
    ShirtDesign shirt = {};
    Color shorts = Color::hex(0x1F55C8);
    Color socks = Color::hex(0xFFD12E);
    Color boots = Color::hex(0x171B26);
    Complexion complexion = {};
};

/// New materials, painted.
Outfit makeOutfit(const OutfitDesign& design = {}, SeenFrom seen = SeenFrom::Near);

} // namespace tc
