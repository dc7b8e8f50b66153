#include "game/home/menus/Followers.h"

#include "engine/render/Camera.h"
#include "engine/scene/Object.h"

namespace tc {

void ActiveIfActive::update() { item->setActive(reference->activeSelf()); }

void LerpAnim::update() {
    object().setPosition(lerp(object().position(), PosToLerp->position(), Time::delta() * Speed));
}

void DisableCameraAfterThis::DoTheThing() {
    if (const auto camera = Camera::main()) camera->setEnabled(false);
}

} // namespace tc
