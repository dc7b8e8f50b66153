/*
 * Works out a rectangle's size and anchor point from its parent's rectangle, and passes changes
 * down to its children. The object's local position holds the true place; `anchoredPosition` is
 * derived from it, so `place_.position` may be out of date and `place` refreshes it.
 */
#include "engine/ui/RectTransform.h"

namespace tc {

Place RectTransform::place() const {
    Place now = place_;
    now.position = anchoredPosition();
    return now;
}

void RectTransform::setPlace(const Place& where) {
    place_ = where;
    layOut(where.position);
}

void RectTransform::setAnchoredPosition(Vec2 position) {
    object().setLocalPosition({anchorPoint_ + position, object().localPosition().z});
}

void RectTransform::setSizeDelta(Vec2 size) {
    place_.size = size;
    layOut(anchoredPosition());
}

void RectTransform::setOffsets(Vec2 min, Vec2 max) {
    place_.size = max - min;
    // The position is the pivot's: offsets of 10 and 50 with a middle pivot give a size of 40 and
    // a position of 30.
    layOut(min + place_.size * place_.pivot);
}

Rect RectTransform::worldRect() const {
    const Bounds box = Bounds{{rect().min, 0}, {rect().max, 0}}.transformed(object().matrix());
    return {box.min, box.max};
}

void RectTransform::onParentChanged(bool keepWorldPose) {
    const Vec3 local = object().localPosition();
    layOut(anchoredPosition());
    // `layOut` has moved the object to keep its distance from the new anchors, so the pose is put
    // back. The size still follows the new parent.
    if (keepWorldPose) object().setLocalPosition(local);
}

// Without a parent rectangle the anchors fall in a default `Rect`. In a parent 200 wide, anchors 0
// and 1 with a size of -20 give a width of 180.
void RectTransform::layOut(Vec2 position) {
    const RectTransform* outer = object().parent() ? object().parent()->get<RectTransform>() : nullptr;
    const Rect frame = outer ? outer->rect() : Rect{};
    const Rect anchors{frame.at(place_.anchorMin), frame.at(place_.anchorMax)};
    anchorPoint_ = anchors.at(place_.pivot);
    size_ = anchors.size() + place_.size;
    setAnchoredPosition(position);

    for (int i = 0; i < object().childCount(); ++i) {
        // The child's position is read before its anchor point changes, so it keeps its distance
        // from the anchors.
        if (auto* inner = object().child(i).get<RectTransform>()) inner->layOut(inner->anchoredPosition());
    }
}

Object& addRect(Object& parent, std::string name, const Place& where) {
    Object& added = parent.addChild(std::move(name));
    // Added once the object has its parent, because the constructor lays out at once.
    added.add<RectTransform>(where);
    return added;
}

} // namespace tc
