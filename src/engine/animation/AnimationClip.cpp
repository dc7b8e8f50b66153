/*
 * Builds a clip through chained calls and plays it back on an object tree. Each typed curve is
 * wrapped with its setter into one function of object and time, so `sample` can run all tracks
 * alike. Tracks and events stretch the clip's length as they are added. Playback keeps no state
 * here: the caller passes the time, and the span of time for events.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/core/Log.h"

namespace tc {

AnimationClip& AnimationClip::looping() {
    loops_ = true;
    return *this;
}

AnimationClip& AnimationClip::lasting(float duration) {
    // Only ever lengthens: after an event at 0.5, a curve that ends at 0.2 leaves the length at
    // 0.5.
    length_ = std::max(length_, duration);
    return *this;
}

AnimationClip& AnimationClip::on(std::string path) {
    path_ = std::move(path);
    return *this;
}

template <class Value>
AnimationClip& AnimationClip::addTrack(const BasicCurve<Value>& curve, std::function<void(Object&, Value)> setter) {
    // The path, curve and setter are stored by value, so a later `on` affects only later tracks
    // and a copied clip stands by itself.
    tracks_.push_back({path_, [curve, setter = std::move(setter)](Object& target, float time) {
                           setter(target, curve.evaluate(time));
                       }});
    return lasting(curve.endTime());
}

AnimationClip& AnimationClip::track(const Curve& curve, std::function<void(Object&, float)> setter) {
    return addTrack(curve, std::move(setter));
}

AnimationClip& AnimationClip::track2(const Curve2& curve, std::function<void(Object&, Vec2)> setter) {
    return addTrack(curve, std::move(setter));
}

AnimationClip& AnimationClip::track3(const Curve3& curve, std::function<void(Object&, Vec3)> setter) {
    return addTrack(curve, std::move(setter));
}

AnimationClip& AnimationClip::spin(const Curve& degrees) {
    return track(degrees, [](Object& target, float angle) { target.setLocalEuler({0, 0, angle}); });
}

AnimationClip& AnimationClip::scale(const Curve& uniform) {
    return track(uniform, [](Object& target, float factor) { target.setLocalScale(factor); });
}

AnimationClip& AnimationClip::event(float time, std::function<void()> action) {
    events_.emplace_back(time, std::move(action));
    return lasting(time);
}

void AnimationClip::sample(Object& root, float time) const {
    for (const Track& each : tracks_) {
        // Looked up at every sample, so a descendant may come or go while the clip plays; a
        // missing one skips only its own track.
        if (Object* target = each.path.empty() ? &root : root.find(each.path)) {
            each.apply(*target, time);
        } else {
            log::warnOnce(fmt::format("The clip \"{}\" finds no \"{}\" under {}", name_, each.path, root.path()));
        }
    }
}

void AnimationClip::fireEvents(float from, float to) const {
    for (const auto& [time, action] : events_) {
        // Open below and closed above: over the spans 0.2 to 0.3 and 0.3 to 0.4, an event at 0.3
        // fires once. Events within one span fire in the order they were added, not by time.
        if (time > from && time <= to) action();
    }
}

} // namespace tc
