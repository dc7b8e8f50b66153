/*
 * Turns the events of a shot into effects on the shared SoundManager, which must be awake before
 * the first of them is raised.
 */
#include "game/shooting/sound/SimpleSoundLogic.h"

#include "engine/physics/Collider.h"
#include "game/shooting/Field.h"
#include "game/shooting/ball/Shoot.h"
#include "game/shooting/judge/GoalDetermine.h"
#include "game/shooting/keeper/GoalKeeper.h"
#include "game/shooting/sound/SoundManager.h"

namespace tc {

namespace {

/// Metres per second; a softer touch is not heard.
constexpr float kAudibleImpact = 3;

void play(SOUND_NAME sound) { SoundManager::share->playSoundSFX(sound); }

// A miss plays only the crowd. A goal plays two sounds, the signal and the crowd; areas other than
// Normal and None get the extra signal.
void OnGoal(bool isGoal, Area area) {
    if (!isGoal) return play(SOUND_NAME::Crowd_Out);
    play(area == Area::Normal || area == Area::None ? SOUND_NAME::Ball_Hit_Goal : SOUND_NAME::Ball_Hit_Goal_Extra);
    play(SOUND_NAME::Crowd_Goal);
}

void OnContact(const Collision& collision) {
    const std::string& tag = collision.other.object().tag;
    // An impact of exactly 3 is still heard.
    if (collision.impactSpeed < kAudibleImpact) return;
    if (tag == tags::kWall || tag == tags::kBanner) play(SOUND_NAME::Ball_Hit_Player_Wall);
}

} // namespace

// The subscriptions are tied to whileEnabled, so they are made afresh each time the component is
// enabled and do not pile up.
void SimpleSoundLogic::onEnable() {
    Shoot::EventShoot.subscribe(whileEnabled(), [] { play(SOUND_NAME::Shoot); });
    Shoot::EventOnCollisionEnter.subscribe(whileEnabled(), OnContact);
    GoalKeeper::EventBallHitGK.subscribe(whileEnabled(), [] { play(SOUND_NAME::GoalKeeper_Catch); });
    GoalDetermine::EventFinishShoot.subscribe(whileEnabled(), OnGoal);
}

} // namespace tc
