/*
 * Brakes the ball on entering, during and on leaving the trigger, and keeps the ghost colliders
 * active in between. Colliders without the ball's tag or a body are ignored.
 */
#include "game/shooting/judge/RedFrenador.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/shooting/Field.h"

namespace tc {

namespace {

RigidBody* ballOf(const Collider& collider) {
    return collider.object().tag == tags::kBall ? collider.attachedBody() : nullptr;
}

} // namespace

void RedFrenador::showGhosts(bool shown) const {
    for (const auto& ghost : ghostColliders) ghost->setActive(shown);
}

void RedFrenador::onTriggerEnter(Collider& other) {
    RigidBody* ball = ballOf(other);
    if (!ball) return;
    showGhosts(true);
    ball->velocity /= 2;
}

void RedFrenador::onTriggerStay(Collider& other) {
    RigidBody* ball = ballOf(other);
    if (!ball) return;
    const RigidBody* goal = object().getInParents<RigidBody>();
    // Matching the net's own speed lets a moving goal carry the ball along; without a body above,
    // the net counts as still.
    const Vec3 net = goal ? goal->velocity : Vec3{};
    switch (netPosition) {
    case NET_POS::TOP: ball->velocity.y = net.y; break;
    case NET_POS::BACK: ball->velocity.z = net.z; break;
    case NET_POS::LEFT:
    case NET_POS::RIGHT:
        ball->velocity.x = net.x;
        // Halved again on each call, so a speed of 8 is down to 1 after three.
        ball->velocity.z /= 2;
        break;
    }
}

void RedFrenador::onTriggerExit(Collider& other) {
    RigidBody* ball = ballOf(other);
    if (!ball) return;
    showGhosts(false);
    ball->velocity /= 3;
}

} // namespace tc
