/*
 * Converts between the world and the pixels of the view, which is the screen unless a picture size
 * is set. Projection, screen points and rays all rest on halfExtent: half the width and height
 * seen, at distance 1 in perspective and at any distance when orthographic.
 */
#include "engine/render/Camera.h"

#include "engine/input/Input.h"
#include "engine/render/RenderTarget.h"
#include "engine/scene/Roster.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace tc {

Camera* Camera::main() {
    for (Camera* camera : Roster<Camera>::all()) {
        if (camera->object().tag == "MainCamera") return camera;
    }
    return nullptr;
}

void Camera::onEnable() { Roster<Camera>::enter(*this); }

void Camera::onDisable() {
    Roster<Camera>::leave(*this);
    target_.reset();
}

TexturePtr Camera::picture() const { return target_ ? target_->picture() : nullptr; }

// At least one pixel each way, so that halfExtent and screenPointToRay never divide by zero.
Vec2 Camera::viewSize() const { return glm::max(pictureSize_.value_or(Screen::size()), Size{1}); }

Vec2 Camera::halfExtent() const {
    const float half = orthographic ? orthographicSize : std::tan(fieldOfView * kDegToRad / 2);
    return {half * viewSize().x / viewSize().y, half};
}

Mat4 Camera::viewProjection() const {
    const Vec2 half = orthographic ? halfExtent() : halfExtent() * nearClip;
    const Mat4 projection = orthographic
                                ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                                : glm::perspectiveLH_NO(fieldOfView * kDegToRad, half.x / half.y, nearClip, farClip);
    return projection * inverted(compose(object().position(), object().rotation()));
}

Vec3 Camera::worldToScreen(Vec3 point) const {
    const Vec3 local = object().directionToLocal(point - object().position());
    // Level with the camera, 1 avoids a division by zero. Behind it the depth stays negative and
    // mirrors the place, so callers must check z.
    const float depth = orthographic || local.z == 0 ? 1 : local.z;
    return {(Vec2{local} / (halfExtent() * depth) + 1.0F) / 2.0F * viewSize(), local.z};
}

Ray Camera::screenPointToRay(Vec2 point) const {
    // Zero in the middle of the view and one half extent at its edge.
    const Vec3 aside = object().directionToWorld({(point / viewSize() * 2.0F - 1.0F) * halfExtent(), 0});
    if (orthographic) return {object().position() + aside, object().forward()};
    return {object().position(), normalized(object().forward() + aside)};
}

} // namespace tc
