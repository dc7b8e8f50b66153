/*
 * Builds the box pyramid at a randomly picked place and clears the pitch around it.
 * BoxInstantiator lays one row, waits briefly and lays the next, then turns the whole towards the
 * camera. BoxMain decides separately, from the game mode alone, what to hide or move.
 */
#include "game/shooting/targets/BoxInstantiator.h"

#include "engine/core/Random.h"
#include "game/career/LevelManager.h"
#include "game/shooting/camera/CameraManager.h"
#include "game/shooting/targets/BoxScript.h"

namespace tc {

namespace {

constexpr float kSpacing = 1.1F;
constexpr float kBaseHeight = 0.6F;
constexpr float kRowSeconds = 0.05F;

bool boxMode() { return LevelManager::LevelGameMode == LevelManager::GameMode::BoxTakeDown; }

} // namespace

void BoxInstantiator::start() {
    if (!boxMode() || LevelManager::Ruleta) return;
    // The place is set before the routine starts, since build takes its foot from it.
    object().setPosition(rng().pick(positions));
    startRoutine(build());
}

Routine BoxInstantiator::build() {
    const Vec3 foot = object().position();
    const int leftOfFoot = Boxes / 2;
    for (int row = 0; row < Boxes; ++row) {
        const auto level = static_cast<float>(row);
        for (int i = 0; i < Boxes - row; ++i) {
            Object& box = world().instantiate("Box", prefab, &object());
            // Each row moves in by half a box: with 5 boxes, row 0 spans columns -2 to 2 and row 1
            // spans -1.5 to 1.5.
            const float column = static_cast<float>(i - leftOfFoot) + level / 2;
            box.setPosition({kSpacing * (foot.x + column), kSpacing * level + kBaseHeight, foot.z});
            if (row == 0) box.require<BoxScript>().turnToSteel(SteelMaterial, {0.8F, 0.3F, 0.8F});
        }
        co_await seconds(kRowSeconds);
    }
    // Only about the upright: tilted to the camera's height, the pyramid would topple by itself.
    const Vec3 camera = CameraManager::share->_cameraMain->position();
    // The rows are laid along the world's x axis, so the turn waits until the last one stands.
    object().lookAt({camera.x, foot.y, camera.z});
}

void BoxMain::start() {
    if (!boxMode()) {
        for (Object* child : object().children()) child->setActive(false);
        return;
    }
    for (const auto& each : ToDesactivate) each->setActive(false);
    Tomove->setPosition({-333, 0, 0});
    // Tomove must be set, while Tomove2 may be left empty.
    if (Tomove2) Tomove2->setLocalPosition({0, -6.367555F, -58.9F});
}

} // namespace tc
