#include "engine/ui/Widget.h"

#include "engine/ui/Canvas.h"

namespace tc {

Widget::Widget() : rect_(object().get<RectTransform>()) {
    if (!rect_) rect_ = object().add<RectTransform>(Place{.position = object().localPosition()});
}

Rect Graphic::area() const {
    Rect own = rect().rect();
    if (bleed == Bleed::None) return own;
    const Rect screen = Canvas::screenRect();
    const Rect whole{object().pointToLocal({screen.min, 0}), object().pointToLocal({screen.max, 0})};
    if (bleed == Bleed::Screen) return whole;
    return {{whole.min.x, own.min.y}, {whole.max.x, own.max.y}};
}

void CanvasGroup::affect(Inherited& state) const {
    state.tint.a *= clamp01(alpha);
    state.touchable &= blocksRaycasts;
}

void RectMask::affect(Inherited& state) const {
    state.clip = state.clip ? state.clip->clippedTo(rect().worldRect()) : rect().worldRect();
}

void setAlpha(Object& object, float alpha) { object.getOrAdd<CanvasGroup>().alpha = alpha; }

Graphic& catchTouches(Object& object) {
    auto& area = object.add<Graphic>();
    area.raycastTarget = true;
    return area;
}

} // namespace tc
