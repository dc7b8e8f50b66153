#include "scenes/figure/KitPainter.h"

namespace tc {

namespace {
TexturePtr flat(Color color) {
    return Texture::paint({2, 2}, [color](Vec2) { return color; });
}
} // namespace

KitPattern readKitPattern(const Table::Row& row, std::string_view column) {
    return static_cast<KitPattern>(
        row.choice(column, {"plain",    "stripes", "pinstripes", "hoops",  "sash",   "halves",    "quarters", "checks",
                            "gradient", "sleeves", "shoulders",  "band",   "column", "cross",     "chevron",  "zigzag",
                            "diamonds", "dots",    "waves",      "flames", "tiger",  "camouflage"}));
}

TexturePtr paintShirt(const ShirtDesign& design) { return flat(design.base); }
TexturePtr paintShorts(Color base, Color /*trim*/) { return flat(base); }
TexturePtr paintSocks(Color base, Color /*trim*/) { return flat(base); }
TexturePtr paintBoots(Color base, Color /*accent*/) { return flat(base); }
TexturePtr paintSkin(const Complexion& complexion) { return flat(complexion.skin); }

} // namespace tc
