// Finds the wardrobe's textures among the stored assets, for every scene that dresses a player.
#pragma once

#include "engine/render/Texture.h"

#include <string>
#include <string_view>

namespace tc {

class ResourceLoader {
public:
    /// "Resources_" + game + "/Customization/", a folder by gear type, and the item's number counted from 1.
    static std::string GearTexturePath(std::string_view game, int type, int index);
    /// Null when the asset is missing.
    static TexturePtr GetGearTexture(std::string_view game, int type, int index);
};

/// A ball that is smooth rather than stitched: ball 1, and the balls from 11 on.
constexpr bool isSpheroidalBall(int index) { return index == 1 || index >= 11; }

} // namespace tc
