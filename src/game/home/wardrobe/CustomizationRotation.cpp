/*
 * Turns a finger's sideways movement into a speed and a direction, which each frame applies to the
 * model while wearing the speed down to zero.
 */
#include "game/home/wardrobe/CustomizationRotation.h"

#include "engine/scene/Time.h"

namespace tc {

namespace {

constexpr float kFastest = 180;

} // namespace

void CustomizationRotation::onPress(Vec2 point) {
    lastInput_ = point;
    rotationSpeed = 0;
    rotatingChar_ = true;
}

bool CustomizationRotation::beginDrag(Vec2 point, Vec2 direction) {
    if (std::abs(direction.x) < std::abs(direction.y)) return false;
    onDrag(point);
    return true;
}

void CustomizationRotation::onDrag(Vec2 point) {
    if (!rotatingChar_) return;
    const float dx = point.x - lastInput_.x;
    lastInput_ = point;
    // At the default rate of 14, a move of 5 units gives 70 degrees a second, and one of 13 would
    // give 182, cut to 180.
    rotationSpeed = std::clamp(std::abs(dx * accelerationRate), 0.0F, kFastest);
    rotationDir = dx > 0 ? -1 : 1;
}

void CustomizationRotation::update() {
    if (rotationSpeed <= 0 || !player) return;
    player->rotate({0, rotationSpeed * Time::delta() * static_cast<float>(rotationDir), 0});
    rotationSpeed = std::max(rotationSpeed - deccelerationRate * Time::delta(), 0.0F);
}

} // namespace tc
