/*
 * Turns a touch of the ball into a call to the judge, a sound and a notice to the keeper; the
 * label and its clip are used only in Palo mode.
 */
#include "game/shooting/judge/Pole.h"

#include "engine/animation/Animation.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"
#include "game/career/LevelManager.h"
#include "game/shooting/Field.h"
#include "game/shooting/judge/GoalDetermine.h"
#include "game/shooting/keeper/GoalKeeper.h"
#include "game/shooting/sound/SoundManager.h"

namespace tc {

void Pole::start() {
    if (LevelManager::LevelGameMode != LevelManager::GameMode::Palo) return;
    myGlow->setActive(true);
    txt->object().setActive(true);
}

void Pole::onCollisionEnter(const Collision& collision) {
    if (collision.other.object().tag != tags::kBall) return;
    GoalDetermine::share->hitPole(_myPole);
    if (LevelManager::LevelGameMode == LevelManager::GameMode::Palo) {
        txt->text = std::to_string(GoalDetermine::polePoints(_myPole));
        txt->object().require<Animation>().play();
    }
    if (SoundManager::share) SoundManager::share->playSoundSFX(SOUND_NAME::Ball_Hit_Bar);
    // Zero makes the keeper's GetHitWeight() zero, so his hands stop reaching for a ball that the
    // frame has already deflected.
    if (GoalKeeper::share) GoalKeeper::share->_isTouchedTheBall = 0;
}

} // namespace tc
