/*
 * Polls the pointer once a frame, sorts the frame into one phase and raises the event for it,
 * followed by the general eventTouch. On release the order is swipe, tap, ended, then eventTouch.
 * Listeners get the component itself and read positions, times and phase from its fields, so these
 * are filled in before an event is raised.
 */
#include "game/shooting/dev/EventTouch.h"

#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace tc {

EventTouch& EventTouch::share() {
    if (!_instance) _instance = world().create("EventTouchSingleTon").add<EventTouch>();
    return *_instance;
}

void EventTouch::start() {
    _instance = this;
    _screenDiagonalSize = glm::length(Vec2{Screen::width(), Screen::height()});
    _minSwipeDistancePixels = _screenDiagonalSize * _minSwipeDistance;
}

void EventTouch::changed(Vec2 position) {
    _currentTime = static_cast<float>(Time::now());
    _previousPos = std::exchange(_currentPos, position);
}

void EventTouch::update() {
    // The mouse is one finger, so there is never a second touch.
    const Vec2 position = Input::position();
    if (Input::pressed()) {
        _phase = Phase::Began;
        _previousPos = _currentPos = position;
        _touchStartPos = position;
        _currentTime = static_cast<float>(Time::now());
        _deltaPos = {};
        _deltaTime = 0;
        _isMoved = false;
        eventTouchBegan.raise(*this);
    } else if (Input::held() && position != _currentPos) {
        // Both differences must be taken before changed() overwrites the time and position they
        // are measured from.
        _deltaTime = static_cast<float>(Time::now()) - _currentTime;
        _deltaPos = position - _currentPos;
        changed(position);
        _phase = Phase::Moved;
        _isMoved = true;
        eventTouchMoved.raise(*this);
    } else if (Input::held()) {
        _phase = Phase::Stationary;
        eventTouchStationary.raise(*this);
    } else if (Input::released()) {
        _phase = Phase::Ended;
        swipeTest();
        if (!_isMoved) eventTap.raise(*this);
        eventTouchEnded.raise(*this);
    } else {
        // With no finger down, no event goes out, not even eventTouch.
        _phase = Phase::Canceled;
        return;
    }
    eventTouch.raise(*this);
}

void EventTouch::swipeTest() {
    // A touch that never moved still has the zero set at its beginning, which would otherwise be a
    // divisor.
    if (_deltaTime <= 0) return;
    const Vec2 pace = _deltaPos / _deltaTime;
    // The longer axis decides. A last step of 10 pixels right and 4 up in 0.1 seconds is 100
    // pixels a second across, over the default 50, so it swipes right.
    if (std::abs(_deltaPos.x) > std::abs(_deltaPos.y) && std::abs(pace.x) >= _touchThresHold) {
        (pace.x > 0 ? eventSwipeRight : eventSwipeLeft).raise(*this);
    } else if (std::abs(pace.y) > _touchThresHold) {
        (pace.y > 0 ? eventSwipeUp : eventSwipeDown).raise(*this);
    }
}

void EventTouch::onQuit() {
    eventTouchMoved.clear();
    eventTouchEnded.clear();
    world().destroy(object());
}

} // namespace tc
