/*
 * Holds the flight, payment and fade that the reward icons share. Arrival goes through land and
 * early removal through payEarly, and the reached flag lets only the first of them pay.
 */
#include "game/home/economy/FlyingReward.h"

#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "game/core/DataSaver.h"
#include "game/home/menus/TopBarControl.h"

namespace tc {

bool FlyingReward::flyTowardsTarget(float distance) const {
    const Vec3 goal = Target->position();
    const Vec3 next = moveTowards(object().position(), goal, distance);
    object().setPosition(next);
    return samePoint(next, goal);
}

void FlyingReward::pay() const {
    if (DataSaver::instance && credit()) DataSaver::instance->SaveData();
}

void FlyingReward::land() {
    // Set before anything else, so that the onDisable which follows the icon's removal finds it
    // paid.
    reached = true;
    pay();
    world().destroy(object(), 1);
}

void FlyingReward::fade(float growth) const {
    auto& image = object().require<Image>();
    // From full opacity the icon is gone after about twenty calls.
    image.color = kWhite.withAlpha(std::max(image.color.a - 0.05F, 0.0F));
    if (image.color.a > 0) object().setLocalScale(object().localScale() * growth);
}

void FlyingReward::payEarly() {
    if (reached || !DataSaver::instance) return;
    reached = true;
    pay();
    TopBarControl::UpdateTopBar(false);
    world().destroy(object());
}

} // namespace tc
