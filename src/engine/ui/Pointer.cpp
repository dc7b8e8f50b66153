/*
 * Turns the pointer's state into calls on controls, once per `update`. A press remembers both the
 * object touched and the control pressed; `move` may hand the gesture to a control that accepts
 * the drag, and `release` ends whichever is left. All points are in the interface's world.
 */
#include "engine/ui/Pointer.h"

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"

namespace tc {

namespace {

constexpr float kDragThreshold = 7 * Canvas::kWorldPerUnit;

bool usable(const Control* control) { return control && control->interactable && control->activeAndEnabled(); }

/// The first usable control, from `object` upwards, that `accepts`.
template <class Test> Control* firstAbove(Object* object, const Test& accepts) {
    // A control that is unusable or refuses is passed over, so an outer list can take what an
    // inner one declines.
    for (; object; object = object->parent()) {
        auto* control = object->get<Control>();
        if (usable(control) && accepts(*control)) return control;
    }
    return nullptr;
}

} // namespace

Control* Pointer::controlAt(Vec2 point) {
    const Object* touched = Canvas::objectAt(point);
    Control* control = touched ? touched->getInParents<Control>() : nullptr;
    // An unusable control gives null here; the search does not go on to the controls above it.
    return usable(control) ? control : nullptr;
}

void Pointer::update() {
    const Vec2 point = Canvas::screenToWorld(Input::position());
    // The test does the scrolling itself: `onWheel` returns true when it has used the wheel, which
    // ends the climb.
    if (Input::wheel() != 0)
        firstAbove(Canvas::objectAt(point), [](Control& each) { return each.onWheel(Input::wheel()); });

    if (Input::pressed()) {
        touched_ = Canvas::objectAt(point);
        pressed_ = controlAt(point);
        pressPoint_ = point;
        if (pressed_) pressed_->onPress(point);
    } else if (Input::held()) {
        move(point);
    } else if (Input::released()) {
        release(point);
    }
}

void Pointer::move(Vec2 point) {
    // While no control accepts, each further frame beyond the threshold asks again.
    if (!dragged_ && glm::distance(point, pressPoint_) > kDragThreshold) {
        dragged_ =
            firstAbove(touched_.get(), [&](Control& each) { return each.beginDrag(pressPoint_, point - pressPoint_); });
        // The pressed control is let go with false, so dragging a list by a button on it does not
        // count as a press of the button.
        if (dragged_ && pressed_) std::exchange(pressed_, {})->onRelease(false);
    }
    if (usable(dragged_.get())) dragged_->onDrag(point);
}

void Pointer::release(Vec2 point) {
    touched_ = {};
    if (const auto dragged = std::exchange(dragged_, {})) dragged->onEndDrag();
    // Counts as a press only if the finger is still over the same control.
    if (const auto pressed = std::exchange(pressed_, {})) pressed->onRelease(pressed == controlAt(point));
}

} // namespace tc
