// A list that glides under the finger and springs back from its ends.
// Its own rectangle is the window onto `content`, a child; it clips and catches touches by itself.
#pragma once

#include "engine/ui/Slider.h"

namespace tc {

class ScrollView final : public Control {
public:
    explicit ScrollView(Axis direction);

    Axis axis;
    Ref<RectTransform> content;
    /// Optional. With steps it makes the list settle on pages.
    Ref<Scrollbar> scrollbar;
    float velocity = 0;

    /// 0 shows the left or bottom end, 1 the right or top end.
    float normalizedPosition() const;
    void setNormalizedPosition(float position);
    /// Brings a descendant of the content as near to the middle as the ends allow.
    void centreOn(const Object& item);
    /// Scrolls no further than it takes to show a descendant of the content at least these distances inside the
    /// window's start and end, as the ends allow: for a window partly covered at its edges.
    void bringIntoView(const Object& item, float fromStart, float fromEnd);

    bool dragging() const { return dragging_; }

    void onPress(Vec2 /*point*/) override { velocity = 0; }
    bool beginDrag(Vec2 point, Vec2 direction) override;
    void onDrag(Vec2 point) override;
    void onEndDrag() override { dragging_ = false; }
    bool onWheel(float notches) override;

private:
    struct Limits {
        float low;
        float high;
    };

    void onDisable() override;
    void lateUpdate() override;

    Limits limits() const;
    float offset() const { return content->object().localPosition()[axis]; }
    void setOffset(float offset);
    void glide(float elapsed);

    float grip_ = 0;
    float lastOffset_ = 0;
    float lastBarValue_ = -1;
    bool dragging_ = false;
};

} // namespace tc
