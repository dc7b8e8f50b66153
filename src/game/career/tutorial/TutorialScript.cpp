/*
 * Applies one lesson's settings to the pitch and starts its finger gesture. With a
 * TutorialScriptNEW on the object, that one supplies the lessons and is called last to set up its
 * own part; without it the phases held here are used.
 */
#include "game/career/tutorial/TutorialScript.h"

#include "engine/animation/Animation.h"
#include "engine/ui/Image.h"
#include "game/career/LevelManager.h"
#include "game/career/tutorial/TutorialScriptNEW.h"
#include "game/core/DataSaver.h"

namespace tc {

namespace {

void hideAll(const std::vector<Ref<Object>>& objects) {
    for (const auto& each : objects) each->setActive(false);
}

} // namespace

void TutorialScript::EnableTut(int phase) {
    auto* driver = object().get<TutorialScriptNEW>();
    if (driver) {
        if (LevelManager::LevelInt != 1) return;
        // Copied before lesson is bound, since assigning to phases could leave an earlier
        // reference dangling.
        phases = driver->phases;
    }
    const Phase& lesson = phases.at(phase);
    tutorial = true;
    // showFinger and the driver both read currPhase, so it is set before they run.
    currPhase = phase;
    object().setActive(true);

    goalKeeper->setActive(lesson.hasGoalKeeper);
    if (_isWorldCup && !lesson.hasGradas) hideAll(gradas);
    // Nothing here shows the button again; in a fireball lesson teachFireball does.
    if (!lesson.hasSuperShoot) superShoot->setActive(false);
    if (!lesson.hasButtons && (!driver || DataSaver::instance->completedLevels == 0)) hideAll(buttons);
    for (Object* man : wallParent->children()) man->setActive(lesson.hasWall);
    showFinger(true);
    if (driver) driver->EnableTutNEW();
}

void TutorialScript::showFinger(bool shown) const {
    const std::string& gesture = phases.at(currPhase).fingerAnimName;
    auto& animation = object().require<Animation>();
    finger->setActive(shown && !gesture.empty());
    if (finger->activeSelf()) {
        animation.play(gesture);
    } else {
        animation.stop();
    }
}

void TutorialScript::SwitchSprite(int state) const { hand->sprite = fingerPhases.at(state); }

} // namespace tc
