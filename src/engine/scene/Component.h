// A piece of behaviour on an object. The world calls its hooks; `docs/architecture.md` gives their order.
#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

#include <bitset>
#include <cstdint>
#include <optional>

namespace tc {

class Collider;
class Object;
struct Collision;

class Component : public Lifetime {
public:
    /// Only `Object::add` makes components; `object()` already answers in their constructors.
    Component();
    virtual ~Component() = default;

    Object& object() const { return *object_; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Enabled, on an active object, and past its creation hook.
    bool activeAndEnabled() const { return enabledSpan_.has_value(); }

    /// Components with a lower order run first; equals run in the order they were added.
    void setOrder(int order) { order_ = order; }

    /// Does nothing on an inactive object.
    RoutineHandle startRoutine(Routine routine);
    RoutineHandle after(float delay, std::function<void()> action, TimeBase base = TimeBase::Game);
    void stopAllRoutines() { routineSpan_.reset(); }

    virtual void onCollisionEnter(const Collision& /*collision*/) {}
    virtual void onTriggerEnter(Collider& /*other*/) {}
    virtual void onTriggerStay(Collider& /*other*/) {}
    virtual void onTriggerExit(Collider& /*other*/) {}

protected:
    /// The creation hook: when the object is first active, after its whole scene or template is wired.
    virtual void awake() {}
    virtual void onEnable() {}
    /// Before the first update.
    virtual void start() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onBackground(bool /*inBackground*/) {}
    virtual void onQuit() {}
    virtual void onParentChanged(bool /*keepWorldPose*/) {}

    /// The owner for a subscription, made in `onEnable`, that should end when the component is disabled.
    Lifetime::Watch whileEnabled() const { return enabledSpan_ ? &*enabledSpan_ : nullptr; }

private:
    friend class Engine;
    friend class Object;
    friend class World;

    enum Phase { kFixed, kUpdate, kAnimate, kLate, kPhaseCount };

    // A component that does not override one of these drops out of that phase at the first call.
    virtual void fixedUpdate() { idle_.set(kFixed); }
    virtual void update() { idle_.set(kUpdate); }
    virtual void animate() { idle_.set(kAnimate); }
    virtual void lateUpdate() { idle_.set(kLate); }

    /// Calls whichever of `awake`, `onEnable` and `onDisable` are due.
    void refresh();
    void retire();
    bool runsBefore(const Component& other) const;

    Object* object_;
    std::uint64_t serial_;
    int order_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool retiring_ = false;
    std::bitset<kPhaseCount> idle_;
    std::bitset<kPhaseCount> listed_;
    std::optional<Lifetime> enabledSpan_;
    std::optional<Lifetime> routineSpan_;
};

} // namespace tc
