/*
 * Builds a texture's asset path from game, gear type and item index, and looks it up.
 */
#include "game/home/wardrobe/ResourceLoader.h"

#include "engine/assets/Assets.h"
#include "game/home/wardrobe/CustomizationManager.h"

#include <fmt/format.h>

namespace tc {

namespace {

using Gear = CustomizationManager::GearType;

// Outside the World Cup game, shorts and socks come from the shirts' folder, so one index names
// the same file for all three, and balls are not split by shape.
std::string_view folderOf(std::string_view game, int type, int index) {
    const bool worldCup = game == "WorldCup";
    switch (type) {
    case Gear::SHIRT: return "Shirts/";
    case Gear::PANTS: return worldCup ? "Pants/" : "Shirts/";
    case Gear::BOOTS: return "Botas/";
    case Gear::BALLS:
        if (!worldCup) return "Pelotas/";
        return isSpheroidalBall(index) ? "Pelotas/Esferoidal/" : "Pelotas/Hexagonal/";
    case Gear::SKINS: return "Skins/";
    case Gear::TRAILS: return "Trails/";
    case Gear::SOCKS: return worldCup ? "Socks/" : "Shirts/";
    default: return "";
    }
}

} // namespace

std::string ResourceLoader::GearTexturePath(std::string_view game, int type, int index) {
    // Ball 11 in "WorldCup" gives "Resources_WorldCup/Customization/Pelotas/Esferoidal/12".
    return fmt::format("Resources_{}/Customization/{}{}", game, folderOf(game, type, index), index + 1);
}

TexturePtr ResourceLoader::GetGearTexture(std::string_view game, int type, int index) {
    // Index -1 would otherwise ask for a file named 0.
    if (index < 0) return nullptr;
    return assets::findTexture(GearTexturePath(game, type, index));
}

} // namespace tc
