// Names what the finger does: a tap, a swipe in one of four directions, or a touch that begins, moves, rests and
// ends. Positions are pixels. A swipe is judged on the finger's last step before it lifts.
#pragma once

#include "engine/scene/Event.h"
#include "engine/scene/Object.h"

namespace tc {

class EventTouch final : public Component {
public:
    enum class Phase { Began, Moved, Stationary, Ended, Canceled };
    using EventTouchDelegate = Event<const EventTouch&>;

    /// The one gesture source, made on first use.
    static EventTouch& share();

    EventTouchDelegate eventTouch, eventSwipeLeft, eventSwipeRight, eventSwipeUp, eventSwipeDown, eventTap;
    EventTouchDelegate eventTouchBegan, eventTouchStationary, eventTouchMoved, eventTouchEnded;
    EventTouchDelegate eventTouchMultiTouchBegan, eventTouchMultiTouchEnded;

    /// Pixels a second that make a swipe.
    float _touchThresHold = 50;
    /// A share of the screen's diagonal.
    float _minSwipeDistance = 0.1F;

    Vec2 _previousPos, _currentPos, _deltaPos;
    float _deltaTime = 0;
    float _currentTime = 0;
    Phase _phase = Phase::Canceled;

private:
    void start() override;
    void update() override;
    void onQuit() override;

    void swipeTest();
    void changed(Vec2 position);

    inline static Ref<EventTouch> _instance;
    float _screenDiagonalSize = 0;
    float _minSwipeDistancePixels = 0;
    bool _isMoved = false;
    Vec2 _touchStartPos;
};

} // namespace tc
