#include "game/shooting/wall/BarreraScript.h"

#include "engine/animation/Animator.h"

namespace tc {

void BarreraScript::onEnable() {
    // A kick taken with no wall on the pitch leaves the flag set, and is not one to jump for.
    ShootDone = false;
    myAnimator = object().get<Animator>();
    myAnimator->play("idle");
    standReady();
}

void BarreraScript::update() {
    if (!ShootDone || corutinerunning) return;
    myAnimator->setInteger("SaltoWich", IdleAnim);
    startRoutine(settle());
}

Routine BarreraScript::settle() {
    corutinerunning = true;
    co_await endOfFrame();
    ShootDone = false;
    co_await endOfFrame();
    object().setLocalPosition(object().localPosition() * Vec3{1, 0, 1});
    standReady();
}

void BarreraScript::standReady() {
    myAnimator->setInteger("ParadoWich", IdleAnim);
    myAnimator->setInteger("SaltoWich", 0);
    myAnimator->setFloat("AnimSpeed", AnimSpeed);
    corutinerunning = false;
}

} // namespace tc
