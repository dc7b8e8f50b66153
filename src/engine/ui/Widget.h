// The parts of the interface, and what each hands down to those below it in the tree.
#pragma once

#include "engine/core/Color.h"
#include "engine/ui/RectTransform.h"

#include <optional>

namespace tc {

class Painter;
class Texture;

struct Inherited {
    Color tint = kWhite;
    /// In the interface's world.
    std::optional<Rect> clip = std::nullopt;
    bool touchable = true;
};

class Widget : public Component {
public:
    /// An object that has no rectangle yet gets an empty one.
    Widget();

    RectTransform& rect() const { return *rect_; }
    /// Changes how its own object and all below it are shown.
    virtual void affect(Inherited& /*state*/) const {}

private:
    Ref<RectTransform> rect_;
};

/// How far a graphic reaches beyond its rectangle, for what must not stop at the interface's column.
enum class Bleed { None, Sideways, Screen };

/// Something that is drawn, may catch touches, or both. A plain `Graphic` is an invisible area.
class Graphic : public Widget {
public:
    Color color = kWhite;
    /// Catches the touches on it, for itself or for the nearest control above it.
    bool raycastTarget = false;
    Bleed bleed = Bleed::None;

    /// Its rectangle with the bleed, in the object's own frame.
    Rect area() const;
    virtual void paint(Painter& /*painter*/) {}
    /// The texture it draws from, if any: new ones are prepared together before a frame is painted.
    virtual Texture* picture() const { return nullptr; }
};

/// Fades everything below it, and can let touches through.
class CanvasGroup final : public Widget {
public:
    float alpha = 1;
    bool blocksRaycasts = true;

    void affect(Inherited& state) const override;
};

/// Cuts everything below it off at its rectangle.
class RectMask final : public Widget {
public:
    void affect(Inherited& state) const override;
};

/// Something that the finger works. Points are in the interface's world.
class Control : public Widget {
public:
    bool interactable = true;

    virtual void onPress(Vec2 /*point*/) {}
    /// `clicked` when the finger came up on the control without having dragged anything.
    virtual void onRelease(bool /*clicked*/) {}
    /// Asked, from the pressed control upwards, once the finger has moved; the first to agree gets the drag.
    virtual bool beginDrag(Vec2 /*point*/, Vec2 /*direction*/) { return false; }
    virtual void onDrag(Vec2 /*point*/) {}
    virtual void onEndDrag() {}
    virtual bool onWheel(float /*notches*/) { return false; }
};

/// The object's group transparency; it gets a `CanvasGroup` if it has none. Suits a clip's track.
void setAlpha(Object& object, float alpha);

/// Makes an object catch the touches on its rectangle without showing anything.
Graphic& catchTouches(Object& object);

} // namespace tc
