// A score label, a picture with a text, that rises and fades over twenty frames and then destroys its object.
#pragma once

#include "engine/scene/Component.h"

namespace tc {

class Text;

class ShowScore final : public Component {
public:
    Ref<Text> MyText;

private:
    void update() override;

    /// Above 1 it is still opaque.
    float MyAlpha = 2;
};

} // namespace tc
