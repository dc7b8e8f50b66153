#pragma once

#include "engine/scene/Component.h"

namespace tc {

class Image;

/// A twinkling light: its image fades in and out, each time somewhere else in its parent's rectangle.
class animacion_lucecita final : public Component {
public:
    bool GoingUp = false;

private:
    void onEnable() override;
    void update() override;

    void placeAtRandom() const;

    Ref<Image> me;
    float fadeDuration = 1;
    double startTime = 0;
    bool fadingIn = true;
};

} // namespace tc
