// Keeps the main camera turned to an object, for looking a scene over.
#pragma once

#include "engine/render/Camera.h"

namespace tc {

class LookAtEditorCamera final : public Component {
public:
    Ref<Object> t;

private:
    void start() override { cam = Camera::main(); }
    void update() override {
        if (t) cam->object().lookAt(t->position());
    }

    Ref<Camera> cam;
};

} // namespace tc
