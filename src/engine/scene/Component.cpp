/*
 * Keeps a component's hooks in step with its own flags and its object's active state. setEnabled
 * and retire set a flag and leave it to refresh to compare the wanted state with enabledSpan_ and
 * call the hooks that are due. Routines started here live on routineSpan_, so resetting it ends
 * them together.
 */
#include "engine/scene/Component.h"

#include "engine/core/Fault.h"
#include "engine/scene/World.h"

#include <tuple>
#include <typeinfo>

namespace tc {

namespace {

Routine delayed(float delay, TimeBase base, std::function<void()> action) {
    co_await seconds(delay, base);
    action();
}

} // namespace

Component::Component() : object_(Object::adding), serial_(world().nextSerial_++) {}

void Component::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (awoken_) refresh();
}

RoutineHandle Component::startRoutine(Routine routine) {
    if (retiring_ || !object_->activeInHierarchy()) return {};
    if (!routineSpan_) routineSpan_.emplace();
    return world().scheduler_.start(*this, *routineSpan_, std::move(routine));
}

RoutineHandle Component::after(float delay, std::function<void()> action, TimeBase base) {
    return startRoutine(delayed(delay, base, std::move(action)));
}

void Component::refresh() {
    const char* type = typeid(*this).name();
    const auto active = [this] { return !retiring_ && object_->activeInHierarchy(); };
    if (active() && !awoken_) {
        // Set before the hook, so that a refresh made from within awake does not call it again.
        awoken_ = true;
        shielded(type, [this] { awake(); });
    }
    // Asked afresh, since awake may have deactivated the object.
    if (!active()) stopAllRoutines();

    const bool shouldRun = active() && enabled_;
    if (shouldRun == activeAndEnabled()) return;
    if (shouldRun) {
        enabledSpan_.emplace();
        ++world().enablings_;
        world().enlist(*this);
        shielded(type, [this] { onEnable(); });
    } else {
        // Ended first, so subscriptions tied to whileEnabled() are dead by the time onDisable
        // runs.
        enabledSpan_.reset();
        shielded(type, [this] { onDisable(); });
    }
}

void Component::retire() {
    if (std::exchange(retiring_, true)) return;
    // With retiring_ set, active() is false, so this can only disable.
    refresh();
    if (awoken_) shielded(typeid(*this).name(), [this] { onDestroy(); });
}

bool Component::runsBefore(const Component& other) const {
    return std::tie(order_, serial_) < std::tie(other.order_, other.serial_);
}

} // namespace tc
