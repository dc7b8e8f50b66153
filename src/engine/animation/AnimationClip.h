// A named clip: curves that drive properties of an object and its descendants, and events along the way.
//
//     AnimationClip{"PopOut"}.scale({{0, 1}, {0.2F, 0, Ease::InBack}}).event(0.2F, hide)
#pragma once

#include "engine/core/Curve.h"
#include "engine/scene/Object.h"

namespace tc {

class AnimationClip {
public:
    explicit AnimationClip(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    /// Seconds, up to the last key or event.
    float length() const { return length_; }
    bool loops() const { return loops_; }

    AnimationClip& looping();
    /// Makes the clip at least this long.
    AnimationClip& lasting(float duration);
    /// The tracks that follow drive this descendant; the empty path is the animated object itself.
    AnimationClip& on(std::string path);

    AnimationClip& track(const Curve& curve, std::function<void(Object&, float)> setter);
    AnimationClip& track2(const Curve2& curve, std::function<void(Object&, Vec2)> setter);
    AnimationClip& track3(const Curve3& curve, std::function<void(Object&, Vec3)> setter);
    AnimationClip& position(const Curve3& local) { return track3(local, &Object::setLocalPosition); }
    AnimationClip& euler(const Curve3& local) { return track3(local, &Object::setLocalEuler); }
    /// Degrees about z, which is how the interface turns.
    AnimationClip& spin(const Curve& degrees);
    AnimationClip& scale(const Curve& uniform);

    /// Wrap an action that refers to another object in `guarded`.
    AnimationClip& event(float time, std::function<void()> action);

    void sample(Object& root, float time) const;
    /// Fires the events later than `from` and no later than `to`.
    void fireEvents(float from, float to) const;

private:
    struct Track {
        std::string path;
        std::function<void(Object&, float)> apply;
    };

    template <class Value>
    AnimationClip& addTrack(const BasicCurve<Value>& curve, std::function<void(Object&, Value)> setter);

    std::string name_;
    std::string path_;
    std::vector<Track> tracks_;
    std::vector<std::pair<float, std::function<void()>>> events_;
    float length_ = 0;
    bool loops_ = false;
};

} // namespace tc
