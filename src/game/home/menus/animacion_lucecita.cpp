/*
 * Makes an image fade in and out at random places inside its parent. Enabling picks the fade's
 * length and a random delay, so that several lights do not blink together; update then moves the
 * alpha up and down and picks a new place whenever the image has faded out.
 */
#include "game/home/menus/animacion_lucecita.h"

#include "engine/core/Random.h"
#include "engine/ui/Image.h"

namespace tc {

namespace {

/// Layout units that a rising light climbs during one fade.
constexpr float goingUpSpeed = 30;

float eitherSide(float reach) {
    const float distance = rng().value() * reach;
    return rng().value() < 0.5F ? -distance : distance;
}

} // namespace

void animacion_lucecita::onEnable() {
    me = object().require<Image>();
    fadeDuration = 0.5F + 2 * rng().value();
    startTime = Time::now() + fadeDuration * rng().value();
    me->color = kWhite.withAlpha(0);
    placeAtRandom();
}

void animacion_lucecita::placeAtRandom() const {
    const Object& parent = *Ref{object().parent()};
    // The parent's size is in its own units, so it is scaled to world units, and halved because
    // the offset starts from the centre.
    const Vec2 reach = rectOf(parent).size() * Vec2{parent.worldScale()} / 2.0F;
    object().setPosition(parent.position() + Vec3{eitherSide(reach.x), eitherSide(reach.y), 0});
}

void animacion_lucecita::update() {
    if (Time::now() <= startTime) return;
    const float step = Time::delta() / fadeDuration;
    float& alpha = me->color.a;
    alpha = clamp01(alpha + (fadingIn ? step : -step));
    if (fadingIn && alpha >= 1) {
        fadingIn = false;
    } else if (!fadingIn && alpha <= 0) {
        fadingIn = true;
        // Moved only while fully transparent, so the jump is not seen.
        placeAtRandom();
    }
    if (GoingUp) object().setLocalPosition(object().localPosition() + kUp * (step * goingUpSpeed));
}

} // namespace tc
