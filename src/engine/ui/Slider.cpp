/*
 * Keeps a value from 0 to 1, set by touch or by code, and shows it by moving the anchors of the
 * handle and the fill each frame.
 */
#include "engine/ui/Slider.h"

namespace tc {

namespace {

void span(const Ref<RectTransform>& part, Axis axis, float from, float to) {
    if (!part) return;
    Place where = part->place();
    // `setPlace` lays out the part and its children again, so unchanged anchors are left alone.
    if (where.anchorMin[axis] == from && where.anchorMax[axis] == to) return;
    where.anchorMin[axis] = from;
    where.anchorMax[axis] = to;
    part->setPlace(where);
}

} // namespace

float Slider::value() const {
    const auto gaps = static_cast<float>(steps - 1);
    // With 5 steps there are 4 gaps, so 0.6 becomes 0.5. `value_` itself stays unsnapped.
    return steps > 1 ? std::round(value_ * gaps) / gaps : value_;
}

void Slider::setValue(float value) {
    const float before = this->value();
    value_ = clamp01(value);
    if (this->value() != before) valueChanged.raise(this->value());
}

void Slider::onDrag(Vec2 point) {
    const Rect track = rect().rect();
    // Half a handle is left at each end, so the handle's middle follows the finger: a fifth of a
    // track of 200 gives 20.
    const float inset = track.size()[axis] * handleShare() / 2;
    setValue(inverseLerp(track.min[axis] + inset, track.max[axis] - inset, object().pointToLocal({point, 0})[axis]));
}

void Slider::lateUpdate() {
    const float start = value() * (1 - handleShare());
    span(handle, axis, start, start + handleShare());
    span(fill, axis, 0, value());
}

} // namespace tc
