// Paints the footballer's garments and skin. A texture costs nothing until it is first drawn.
// Where each piece lies on its texture is set out in `KitLayout.h`.
#pragma once

#include "engine/assets/Table.h"
#include "engine/render/Texture.h"

namespace tc {

enum class KitPattern {
    Plain,
    Stripes,
    Pinstripes,
    Hoops,
    Sash,
    Halves,
    Quarters,
    Checks,
    Gradient,
    Sleeves,
    Shoulders,
    Band,   ///< Across the chest.
    Column, ///< Down the middle.
    Cross,
    Chevron,
    Zigzag,
    Diamonds,
    Dots,
    Waves,
    Flames,
    Tiger,
    Camouflage,
};

/// A table's cell that names a pattern in lower case: "plain", "stripes"...
KitPattern readKitPattern(const Table::Row& row, std::string_view column);

struct ShirtDesign {
    KitPattern pattern = KitPattern::Plain;
    Color base = Color::hex(0xFFD12E);
    /// The pattern's colour.
    Color second = kWhite;
    /// Collar, cuffs and number.
    Color trim = Color::hex(0x14793A);
    /// 1 to 99; 0 for none.
    int number = 10;
};

struct Complexion {
    Color skin = Color::hex(0xC98A5E);
    Color hair = Color::hex(0x2E1D14);
};

/// A far figure's textures are a quarter as wide and as high.
enum class SeenFrom { Near, Far };

TexturePtr paintShirt(const ShirtDesign& design, SeenFrom seen = SeenFrom::Near);
TexturePtr paintShorts(Color base, Color trim);
TexturePtr paintSocks(Color base, Color trim);
TexturePtr paintBoots(Color base, Color accent);
TexturePtr paintSkin(const Complexion& complexion, SeenFrom seen = SeenFrom::Near);

/// How much of a shirt's second colour there is, 0 to 1, at a point in metres from the middle of its hem.
/// `blur` is the width of an edge.
float patternShare(KitPattern pattern, Vec2 point, float blur);

} // namespace tc
