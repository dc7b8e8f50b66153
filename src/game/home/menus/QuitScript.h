// What the back key does.
#pragma once

#include "engine/scene/Component.h"

namespace tc {

class Text;

/// Asks first.
class QuitScript final : public Component {
public:
    Ref<Object> AskingWindow;
    Ref<Text> AskingText;

    void PlayerQuits() const;

private:
    void update() override;
};

/// Quits at once, and schedules no notifications.
class QuitOnEscapeOrBack final : public Component {
    void update() override;
};

} // namespace tc
