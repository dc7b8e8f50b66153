// Small operations on scene objects and on the interface's rectangles.
#pragma once

#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"

namespace tc::Extensions2 {

inline bool GetActive(const Object& target) { return target.activeInHierarchy(); }

/// At the end of the frame.
inline void DestroyChildren(const Object& parent) {
    // Counting down keeps the lower indexes valid even if a child leaves the list at once. A
    // parent without children starts at -1 and skips the loop.
    for (int i = parent.childCount() - 1; i >= 0; --i) world().destroy(parent.child(i));
}

inline void DestroyChildrenImmediate(const Object& parent) {
    for (Object* child : parent.children()) world().destroyNow(*child);
}

// Works relative to the parent: the object lands on its parent's origin, not on the world's.
inline void Reset(Object& object) {
    object.setLocalPosition({});
    object.setLocalEuler({});
    object.setLocalScale(1);
}

enum class Space { World, Self };

// Reads the whole position, swaps one coordinate and writes it back: (1, 2, 3) with axis 1 and
// value 5 becomes (1, 5, 3). `axis` must be 0, 1 or 2.
inline void setCoordinate(Object& object, int axis, float value, Space space) {
    Vec3 position = space == Space::World ? object.position() : object.localPosition();
    position[axis] = value;
    // Has to match the space read above, or the other two coordinates would change too under a
    // parent that is itself moved.
    space == Space::World ? object.setPosition(position) : object.setLocalPosition(position);
}

inline void SetPositionX(Object& object, float x, Space space = Space::World) { setCoordinate(object, 0, x, space); }
inline void SetPositionY(Object& object, float y, Space space = Space::World) { setCoordinate(object, 1, y, space); }
inline void SetPositionZ(Object& object, float z, Space space = Space::World) { setCoordinate(object, 2, z, space); }

// Both corners are written together, so the values that should stay are read back first.
inline void SetLeftMargin(RectTransform& rt, float left) { rt.setOffsets({left, rt.offsetMin().y}, rt.offsetMax()); }
inline void SetBottomMargin(RectTransform& rt, float bottom) {
    rt.setOffsets({rt.offsetMin().x, bottom}, rt.offsetMax());
}
inline void SetRightMargin(RectTransform& rt, float right) { rt.setOffsets(rt.offsetMin(), {right, rt.offsetMax().y}); }
inline void SetTopMargin(RectTransform& rt, float top) { rt.setOffsets(rt.offsetMin(), {rt.offsetMax().x, top}); }
inline void SetPosX(RectTransform& rt, float x) { rt.setAnchoredPosition({x, rt.anchoredPosition().y}); }
inline void SetPosY(RectTransform& rt, float y) { rt.setAnchoredPosition({rt.anchoredPosition().x, y}); }

} // namespace tc::Extensions2
