#include "game/home/menus/Followers.h"

#include "engine/render/Camera.h"
#include "engine/scene/Object.h"

#include <algorithm>

namespace tc {

void ActiveIfActive::update() { item->setActive(reference->activeSelf()); }

void LerpAnim::update() {
    if (!PosToLerp) return;
    // A long frame lands it on the spot rather than past it.
    object().setPosition(lerp(object().position(), PosToLerp->position(), std::min(Time::delta() * Speed, 1.0F)));
}

void DisableCameraAfterThis::DoTheThing() {
    if (const auto camera = Camera::main()) camera->setEnabled(false);
}

} // namespace tc
