/*
 * Sends a burst of icons from `origen` to `destino`, with one sound for them all. `awake`
 * registers the component under its kind, so that code such as `VideoAds` can reach it; `burst`
 * creates the icons and moves them frame by frame, and `onDisable` removes those still in flight.
 */
#include "game/home/economy/AnimacionCobrar.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "platform/Settings.h"

#include <functional>

namespace tc {

void AnimacionCobrar::awake() {
    switch (IAmTheInstanceOf) {
    case InstanceType::NoGeneric: break;
    case InstanceType::InstanceCoins: InstanceGenericCoins = this; break;
    case InstanceType::InstanceDiamonds: InstanceGenericDiamonds = this; break;
    case InstanceType::InstanceHearts: InstanceGenericHearts = this; break;
    case InstanceType::InstanceFireballs: InstanceGenericFireballs = this; break;
    }
}

void AnimacionCobrar::update() {
    if (settings().developer && Input::keyPressed("c")) DoAnimacionCobrar();
}

void AnimacionCobrar::onDisable() {
    // Icons that a finished burst has already destroyed leave empty references here, which are
    // skipped.
    for (const auto& icon : std::exchange(icons_, {})) {
        if (icon) world().destroy(*icon);
    }
}

Routine AnimacionCobrar::burst() {
    // Speeds are drawn from 1 upwards, so that no icon falls short of its goal at t = 1.
    variacion = std::max(variacion, 1.0F);
    std::erase_if(icons_, std::logical_not{});
    std::vector<Copy> copies;
    for (int i = 0; i < cantidadObjetos; ++i) {
        Object& icon = world().instantiate("Icon", objeto, padre.get());
        icon.setPosition(origen->position());
        icon.setLocalScale(scaleObject);
        icons_.emplace_back(icon);
        copies.push_back({icon, destino->position().x + rng().range(-desvioX, desvioX), rng().range(1.0F, variacion)});
    }
    object().require<AudioSource>().play();

    for (float t = 0; t < 1;) {
        // An `animSpeed` of 2 makes the flight last half a second.
        t += Time::delta() * animSpeed;
        for (const Copy& copy : copies) move(copy, t);
        co_await nextFrame();
    }
    for (const Copy& copy : copies) world().destroy(*copy.icon);
}

// Bends the path: x runs to `turningX` in the first half and on to the goal in the second, while y
// runs straight. At speed 1 and t = 0.75, x is half-way from the turn to the goal and y three
// quarters along.
void AnimacionCobrar::move(const Copy& copy, float t) const {
    const Vec3 from = origen->position();
    const Vec3 to = destino->position();
    const float x = t < 0.5F ? lerp(from.x, copy.turningX, 2 * t * copy.speed)
                             : lerp(copy.turningX, to.x, 2 * (t - 0.5F) * copy.speed);
    copy.icon->setPosition({x, lerp(from.y, to.y, t * copy.speed), copy.icon->position().z});
}

} // namespace tc
