#pragma once

#include "engine/scene/Component.h"

namespace tc {

class Image;
class Text;

/// Beside the `AdCard` of a video: shows how long it still runs, and then the button that collects the reward.
class VideoProgress final : public Component {
public:
    Ref<Image> bar;
    Ref<Text> countdown;
    Ref<Object> collectButton;

private:
    void update() override;
};

} // namespace tc
