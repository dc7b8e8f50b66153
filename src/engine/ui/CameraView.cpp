#include "engine/ui/CameraView.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/ui/Canvas.h"

namespace tc {

CameraView::CameraView(Camera& camera) : camera_(camera) { camera.setPictureSize({}); }

void CameraView::onDisable() {
    if (camera_) camera_->setPictureSize({});
}

void CameraView::lateUpdate() {
    // By the unscaled rectangle, so that a window popping in does not make a new picture every frame.
    const float pixelsPerUnit = Canvas::kWorldPerUnit * Screen::height() / Canvas::screenRect().size().y;
    if (camera_) camera_->setPictureSize(glm::round(rect().size() * pixelsPerUnit));
}

void CameraView::paint(Painter& painter) {
    const TexturePtr picture = camera_ ? camera_->picture() : nullptr;
    if (picture) painter.box(rect().rect(), {.fill = color, .texture = picture.get()});
}

} // namespace tc
