// A rectangle of the interface, laid out in its parent's by anchors and a pivot. Units are layout units, y up.
// The object's own position is the pivot's, so moving the object moves the rectangle.
#pragma once

#include "engine/scene/Object.h"

namespace tc {

struct Place {
    /// Fractions of the parent. Anchors that differ stretch the rectangle with it.
    Vec2 anchorMin{0.5F, 0.5F};
    Vec2 anchorMax{0.5F, 0.5F};
    /// Of the pivot, from the anchors.
    Vec2 position{0, 0};
    /// Added to the distance between the anchors.
    Vec2 size{0, 0};
    Vec2 pivot{0.5F, 0.5F};

    Place pivoted(Vec2 newPivot) const { return {anchorMin, anchorMax, position, size, newPivot}; }
};

/// Each `position` is that of the rectangle's centre, measured from the named point of the parent.
namespace place {

inline Place at(Vec2 anchor, Vec2 position, Vec2 size) { return {anchor, anchor, position, size}; }
inline Place centre(Vec2 position, Vec2 size) { return at({0.5F, 0.5F}, position, size); }
inline Place top(Vec2 position, Vec2 size) { return at({0.5F, 1}, position, size); }
inline Place bottom(Vec2 position, Vec2 size) { return at({0.5F, 0}, position, size); }
inline Place left(Vec2 position, Vec2 size) { return at({0, 0.5F}, position, size); }
inline Place right(Vec2 position, Vec2 size) { return at({1, 0.5F}, position, size); }
inline Place topLeft(Vec2 position, Vec2 size) { return at({0, 1}, position, size); }
inline Place topRight(Vec2 position, Vec2 size) { return at({1, 1}, position, size); }
inline Place bottomLeft(Vec2 position, Vec2 size) { return at({0, 0}, position, size); }
inline Place bottomRight(Vec2 position, Vec2 size) { return at({1, 0}, position, size); }

/// The whole parent, less margins.
inline Place fill(float left, float bottom, float right, float top) {
    return {{0, 0}, {1, 1}, {(left - right) / 2, (bottom - top) / 2}, {-left - right, -bottom - top}};
}
inline Place fill(float margin = 0) { return fill(margin, margin, margin, margin); }

/// As wide as the parent, less `margin` on each side; `y` is measured from the fraction `anchorY` of its height.
inline Place band(float anchorY, float y, float height, float margin = 0) {
    return {{0, anchorY}, {1, anchorY}, {0, y}, {-2 * margin, height}};
}

} // namespace place

class RectTransform final : public Component {
public:
    explicit RectTransform(const Place& where) { setPlace(where); }

    Place place() const;
    void setPlace(const Place& where);

    Vec2 anchoredPosition() const { return Vec2{object().localPosition()} - anchorPoint_; }
    void setAnchoredPosition(Vec2 position);
    Vec2 sizeDelta() const { return place_.size; }
    void setSizeDelta(Vec2 size);

    /// The lower left and upper right corners, from their anchors.
    Vec2 offsetMin() const { return anchoredPosition() - place_.size * place_.pivot; }
    Vec2 offsetMax() const { return offsetMin() + place_.size; }
    void setOffsets(Vec2 min, Vec2 max);

    /// In the object's own frame.
    Rect rect() const { return {-size_ * place_.pivot, size_ * (1.0F - place_.pivot)}; }
    Vec2 size() const { return size_; }
    /// The upright box around it, in the interface's world.
    Rect worldRect() const;

private:
    void onParentChanged(bool keepWorldPose) override;
    void layOut(Vec2 position);

    Place place_;
    Vec2 anchorPoint_;
    Vec2 size_;
};

/// A new child with a rectangle.
Object& addRect(Object& parent, std::string name, const Place& where = place::fill());

inline RectTransform& rectOf(const Object& object) { return object.require<RectTransform>(); }

/// For the tracks of an `AnimationClip`.
inline void setAnchoredPosition(Object& object, Vec2 position) { rectOf(object).setAnchoredPosition(position); }

} // namespace tc
