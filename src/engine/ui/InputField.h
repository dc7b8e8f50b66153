// One line of typed text. A touch gives it the keyboard; Enter or a touch elsewhere takes it away.
#pragma once

#include "engine/scene/Event.h"
#include "engine/ui/Widget.h"

namespace tc {

class Text;

class InputField final : public Control {
public:
    std::string text;
    int maxLength = 32;
    /// Shows dots in place of the letters.
    bool secret = false;

    Ref<Text> label;
    /// Shown while the field is empty.
    Ref<Object> placeholder;
    /// A child of the label, anchored to its left edge.
    Ref<RectTransform> caret;

    Event<const std::string&> changed;
    Event<const std::string&> submitted;

    bool focused() const { return focus == this; }
    void onPress(Vec2 /*point*/) override { focus = this; }

private:
    void update() override;
    void edit();

    inline static Ref<InputField> focus;
};

} // namespace tc
