#pragma once

#include "engine/ui/Widget.h"

namespace tc {

class Camera;

/// A window onto 3D: shows what a camera sees. Give the camera a clear background and a layer of its own.
class CameraView final : public Graphic {
public:
    explicit CameraView(Camera& camera);

    void paint(Painter& painter) override;

private:
    void onDisable() override;
    void lateUpdate() override;

    Ref<Camera> camera_;
};

} // namespace tc
