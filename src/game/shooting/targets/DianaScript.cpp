/*
 * Places the board on waking, except online, and again on ResetPosOrAnim while shouldreset holds.
 */
#include "game/shooting/targets/DianaScript.h"

#include "engine/animation/Animation.h"
#include "engine/core/Random.h"
#include "game/career/LevelManager.h"

namespace tc {

void DianaScript::awake() {
    if (LevelManager::EsOnline()) return;
    if (MainScript) DianaMobil = MainScript->DianaMobil;
    place();
}

void DianaScript::ResetPosOrAnim() const {
    if (LevelManager::shouldreset) place();
}

void DianaScript::place() const {
    auto& moves = object().require<Animation>();
    if (DianaMobil) {
        moves.play(moves.clipAt(rng().range(0, moves.clipCount())).name());
    } else {
        // Stopped first, so that no clip goes on moving the board from its place.
        moves.stop();
        object().setLocalPosition(rng().pick(Positions));
    }
}

// Checks on each update until the mode is Diana, then shows the board once and does nothing more.
void DianaActivator::update() {
    if (Enabled || LevelManager::LevelGameMode != LevelManager::GameMode::Diana) return;
    MyChild->setActive(true);
    Enabled = true;
}

} // namespace tc
