/*
 * Shows the state kept in `ChallengeLevelSettings` and turns the player's buttons into a further
 * kick or a change of scene. `awake` makes one row per objective, so the challenge must be set
 * before the scene loads; `ChallengeLevelManager` then calls for each refresh and for the closing
 * windows.
 */
#include "game/career/challenge/ChallengeLevelUI.h"

#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "game/career/challenge/ChallengeLevelManager.h"
#include "game/career/challenge/ChallengeLevelSettings.h"
#include "game/core/DataSaver.h"
#include "game/core/Localization.h"

#include <fmt/core.h>

namespace tc {

void ChallengeObjectiveUI::show() const {
    // Rows pair with objectives by position, so the parent may hold nothing else ahead of or among
    // them.
    const auto& shown = ChallengeLevelSettings::Instance->objectives.at(object().siblingIndex());
    objective->text = shown.describe();
    progress->text = fmt::format("{}/{}", shown.currentGoals, shown.totalGoals);
    progress->object().setActive(!shown.isDone());
    check->setActive(shown.isDone());
}

void ChallengeLevelUI::awake() {
    const ChallengeLevelSettings& level = *ChallengeLevelSettings::Instance;
    totalShoots->text = std::to_string(level.numberOfPhases);
    for (std::size_t i = 1; i <= level.objectives.size(); ++i)
        world().instantiate(fmt::format("Objective {}", i), objectivePrefab, objectivesParent.get());
}

// After a kick the manager calls this before `PassPhase`, so goals show at once and the kick count
// follows a second later.
void ChallengeLevelUI::showProgress() const {
    currentShoots->text = std::to_string(ChallengeLevelSettings::Instance->currentPhase);
    for (const ChallengeObjectiveUI* row : objectivesParent->getAllInChildren<ChallengeObjectiveUI>()) row->show();
}

void ChallengeLevelUI::showResult(bool won) const {
    resultText->text = localized(won ? "Challenge.Win" : "Challenge.Lose");
    challengeLevel->text = std::to_string(ChallengeLevelSettings::Instance->levelNumber + 1);
    winView->setActive(won);
    loseView->setActive(!won);
    afterLevel->setActive(true);
}

void ChallengeLevelUI::BuyShoot() const {
    continueWindow->setActive(false);
    // The step back must precede `PreparePhase`: after 5 of 5 kicks it makes `currentPhase` 4,
    // which is in range again. Goals already scored still count.
    ChallengeLevelSettings::Instance->AddTry();
    lm->PreparePhase();
}

namespace {

/// The challenge scenes go without the loading screen, and so without its save: what the level paid goes first.
void leaveFor(const char* scene) {
    if (DataSaver::instance) DataSaver::instance->SaveData();
    scenes().load(scene);
}

} // namespace

void ChallengeLevelUI::LoadHome() { leaveFor("Home + ChallengeMode"); }
// The settings object survives the reload, so the same challenge is played again from its first
// kick.
void ChallengeLevelUI::RepeatButton() { leaveFor("ChallengeLevel"); }

} // namespace tc
