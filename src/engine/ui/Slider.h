// Controls that pick a value from 0 to 1 along their rectangle.
#pragma once

#include "engine/scene/Event.h"
#include "engine/ui/Widget.h"

namespace tc {

/// The index of the axis in a vector.
enum Axis { kHorizontal = 0, kVertical = 1 };

class Slider : public Control {
public:
    Axis axis = kHorizontal;
    /// With two or more, the value snaps to that many evenly spaced ones.
    int steps = 0;
    /// Children that the slider anchors: the handle at the value, the fill from 0 up to it.
    Ref<RectTransform> handle;
    Ref<RectTransform> fill;
    Event<float> valueChanged;

    float value() const;
    void setValue(float value);

    void onPress(Vec2 point) override { onDrag(point); }
    bool beginDrag(Vec2 /*point*/, Vec2 /*direction*/) override { return true; }
    void onDrag(Vec2 point) override;

protected:
    /// The share of the track that the handle covers.
    virtual float handleShare() const { return 0; }

private:
    void lateUpdate() override;

    float value_ = 0;
};

/// A slider whose handle has a length: the visible share of a list, or a load's progress.
class Scrollbar final : public Slider {
public:
    float size = 0.2F;

private:
    float handleShare() const override { return clamp01(size); }
};

} // namespace tc
