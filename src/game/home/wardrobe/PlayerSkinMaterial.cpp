/*
 * Reads the worn index of each category and puts the matching texture on its material, skipping a
 * missing material or texture so that the old look stays.
 */
#include "game/home/wardrobe/PlayerSkinMaterial.h"

#include "engine/scene/Object.h"
#include "game/home/wardrobe/CustomizationManager.h"
#include "game/home/wardrobe/ResourceLoader.h"

namespace tc {

namespace {

using Gear = CustomizationManager::GearType;

} // namespace

void PlayerSkinMaterial::Wear() const {
    const auto put = [this](const MaterialPtr& material, int type, int index) {
        if (!material) return;
        if (TexturePtr texture = ResourceLoader::GetGearTexture(game, type, index)) material->texture = texture;
    };
    const int worn = CustomizationManager::GetUsingIndex(Gear::PANTS);
    put(shirt, Gear::SHIRT, CustomizationManager::GetUsingIndex(Gear::SHIRT));
    put(shorts, Gear::PANTS, worn);
    put(socks, Gear::SOCKS, worn);
    put(boots, Gear::BOOTS, CustomizationManager::GetUsingIndex(Gear::BOOTS));
    put(skin, Gear::SKINS, CustomizationManager::GetUsingIndex(Gear::SKINS));

    const int ball = CustomizationManager::GetUsingIndex(Gear::BALLS);
    // Ball 12 is smooth, so its texture goes on `esfBall` and the smooth model shows, while ball 5
    // uses the hexagonal pair; the trail takes the ball's index either way.
    const bool smooth = isSpheroidalBall(ball);
    put(smooth ? esfBall : hexBall, Gear::BALLS, ball);
    put(trail, Gear::TRAILS, ball);
    if (hexModel) hexModel->setActive(!smooth);
    if (esfModel) esfModel->setActive(smooth);
}

} // namespace tc
