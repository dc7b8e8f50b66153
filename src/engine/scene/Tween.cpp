/*
 * Drives timed motion with coroutines: tween() is the frame loop, and the two movers await it with
 * callbacks that set an object's place.
 */
#include "engine/scene/Tween.h"

namespace tc {

Routine tween(float duration, Ease easing, std::function<void(float)> apply, TimeBase base) {
    float elapsed = 0;
    // With a duration of 1 and frames of 0.4, progress runs 0, 0.4, 0.8 and then 1. A duration of
    // zero skips the loop.
    while (elapsed < duration) {
        apply(ease(easing, elapsed / duration));
        co_await nextFrame();
        elapsed += Time::delta(base);
    }
    apply(1);
}

Routine moveTo(Ref<Object> object, Vec3 goal, float duration, Ease easing) {
    const Vec3 from = object->position();
    co_await tween(duration, easing, [&](float t) {
        if (object) object->setPosition(glm::mix(from, goal, t));
    });
}

Routine moveAlong(Ref<Object> object, BezierPath path, Quat rotation, float duration, Ease easing) {
    const Quat from = object->rotation();
    co_await tween(duration, easing, [&](float t) {
        if (!object) return;
        object->setPosition(path.point(t));
        object->setRotation(slerp(from, rotation, t));
    });
}

Routine then(Routine routine, std::function<void()> completion) {
    co_await routine;
    completion();
}

} // namespace tc
