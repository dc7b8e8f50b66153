/*
 * Collects the pairs that touch during a step and compares them with the step before to decide
 * which hooks to call. Reports go to the list being filled; deliver then closes that list and
 * works from the closed one. Hooks may destroy colliders, so pairs hold Refs that are checked
 * again before use.
 */
#include "engine/physics/Contacts.h"

#include "engine/core/Fault.h"
#include "engine/physics/RigidBody.h"

namespace tc {

namespace {

/// Calls `hook` on everyone who listens for `own`, for as long as both colliders exist.
template <class Hook> void tell(const Ref<Collider>& own, const Ref<Collider>& other, const Hook& hook) {
    if (!own) return;
    const RigidBody* body = own->attachedBody();
    Object* const here = &own->object();
    // A body on the collider's own object is left out here, or its components would hear of the
    // contact twice.
    for (Object* listener : {here, body && &body->object() != here ? &body->object() : nullptr}) {
        // Goes by index and asks for the count and both colliders anew each time, because a hook
        // may add components or destroy either side.
        for (int i = 0; listener && i < listener->componentCount() && own && other; ++i) {
            Component& component = listener->component(i);
            if (component.activeAndEnabled()) shielded("a contact", [&] { hook(component, *other); });
        }
    }
}

void tellBoth(const Ref<Collider>& a, const Ref<Collider>& b, void (Component::*hook)(Collider&)) {
    const auto call = [hook](Component& component, Collider& other) { (component.*hook)(other); };
    tell(a, b, call);
    tell(b, a, call);
}

} // namespace

// Order does not matter, since the same two colliders may be reported the other way round in the
// next step.
bool Contacts::holds(const std::vector<Pair>& pairs, const Collider* a, const Collider* b) {
    return std::ranges::any_of(
        pairs, [&](const Pair& pair) { return (pair.a == a && pair.b == b) || (pair.a == b && pair.b == a); });
}

void Contacts::report(Collider& a, Collider& b, Vec3 point, Vec3 normal, float impactSpeed) {
    if (!holds(current_, &a, &b)) current_.push_back({a, b, point, normal, impactSpeed});
}

// While a step is filling `current_`, `previous_` still holds the step delivered last.
bool Contacts::touchedLastStep(const Collider& a, const Collider& b) const { return holds(previous_, &a, &b); }

void Contacts::deliver() {
    // Shifts the lists by one step: `before` gets the older pairs, `previous_` the ones just
    // gathered, and `current_` is left empty for the next step.
    const auto before = std::exchange(previous_, std::exchange(current_, {}));
    for (const Pair& pair : previous_) {
        // A hook called for an earlier pair may have destroyed one of these.
        if (!pair.a || !pair.b) continue;
        const bool fresh = !holds(before, pair.a.get(), pair.b.get());
        if (pair.a->isTrigger || pair.b->isTrigger) {
            // The first step of an overlap brings both enter and stay. Solid pairs get an enter
            // only, with no stay or exit.
            if (fresh) tellBoth(pair.a, pair.b, &Component::onTriggerEnter);
            tellBoth(pair.a, pair.b, &Component::onTriggerStay);
        } else if (fresh) {
            const auto hit = [&pair](Vec3 normal) {
                return [&pair, normal](Component& component, Collider& other) {
                    component.onCollisionEnter({other, pair.point, normal, pair.impactSpeed});
                };
            };
            tell(pair.a, pair.b, hit(pair.normal));
            // The stored normal points towards the first collider, so the second one needs it
            // reversed.
            tell(pair.b, pair.a, hit(-pair.normal));
        }
    }
    for (const Pair& pair : before) {
        // An exit needs both colliders to exist still; a trigger that was destroyed leaves without
        // one.
        const bool wasTrigger = pair.a && pair.b && (pair.a->isTrigger || pair.b->isTrigger);
        if (wasTrigger && !holds(previous_, pair.a.get(), pair.b.get())) {
            tellBoth(pair.a, pair.b, &Component::onTriggerExit);
        }
    }
}

} // namespace tc
