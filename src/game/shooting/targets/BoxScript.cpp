/*
 * Gives a box its one score on landing, or makes it a steel block that never scores.
 */
#include "game/shooting/targets/BoxScript.h"

#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "game/career/LevelManager.h"
#include "game/core/DataSaver.h"
#include "game/shooting/Field.h"

namespace tc {

namespace {

constexpr int kBoxesMission = 8;
constexpr float kVanishSeconds = 1;
constexpr float kSteelMass = 99999;

} // namespace

void BoxScript::turnToSteel(MaterialPtr steel, Vec3 size) {
    // Set here so that onCollisionEnter finds the flag already raised and a block on the ground
    // earns nothing.
    GroundObject = true;
    object().tag = tags::kNet;
    object().setLocalScale(size);
    object().getInChildren<MeshRenderer>()->materials = {std::move(steel)};
    object().require<RigidBody>().mass = kSteelMass;
}

void BoxScript::onCollisionEnter(const Collision& collision) {
    // The flag is raised only on touching the ground, as the tag is tested first; knocks against
    // other boxes do not use up the score. Later bounces find it raised and stop here.
    if (collision.other.object().tag != tags::kGround || std::exchange(GroundObject, true)) return;
    object().require<Animation>().play();
    object().require<AudioSource>().play();
    world().instantiate("Score", scoreLabel).setPosition(object().position() + kUp);
    LevelManager::totalGoals += kPoints;
    if (DataSaver::instance && DataSaver::instance->currMission == kBoxesMission) {
        ++DataSaver::instance->currMissionCounter;
    }
    if (LevelManager::Instance) LevelManager::Instance->UpdateBar();
    // The delay leaves the box in place for a second while its animation and sound play.
    world().destroy(object(), kVanishSeconds);
}

} // namespace tc
