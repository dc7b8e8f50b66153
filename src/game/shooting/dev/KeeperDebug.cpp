/*
 * Links sliders that run from 0 to 1 with the keeper's own units, in both directions: a slider's
 * callback scales its value and writes it to the keeper, while level, fly and control events from
 * the game update the widgets. Widgets are optional and checked before use. The level is a whole
 * number, so a slider position between two levels counts as the lower.
 */
#include "game/shooting/dev/KeeperDebug.h"

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/shooting/keeper/GoalKeeper.h"
#include "game/shooting/keeper/GoalKeeperHorizontalFly.h"
#include "game/shooting/keeper/GoalKeeperLevel.h"

#include <fmt/format.h>

namespace tc {

namespace {

constexpr float kLongestFly = 4;

} // namespace

void GKDebug::onEnable() {
    GoalKeeperLevel::EventChangeLevel.subscribe(whileEnabled(),
                                                [this](const LevelGK&, int level) { showLevel(level); });
    // The event tells only of later changes, so the level already in force is fetched here.
    if (GoalKeeperLevel::share) showLevel(GoalKeeperLevel::share->level());
}

void GKDebug::showLevel(int level) const {
    if (_sliderLevelGK) _sliderLevelGK->setValue(static_cast<float>(level) / GoalKeeperLevel::getMaxLevel());
    if (_labelLevelGK) _labelLevelGK->text = std::to_string(level);
}

// Waits one frame after the start, then puts the prediction slider at its left end and the level
// slider at the share that stands for level 2.
Routine GKDebug::settle() {
    co_await nextFrame();
    if (_sliderPredictFactor) _sliderPredictFactor->setValue(0);
    if (_sliderLevelGK) _sliderLevelGK->setValue(2.0F / GoalKeeperLevel::getMaxLevel());
}

void GKDebug::onValueChange_PredictFactor(float val) {
    if (!GoalKeeper::share) return;
    // Maps the slider to whole numbers from 1 to 20: 0 gives 1, 0.5 gives 10.5 cut to 10, and 1
    // gives 20.
    GoalKeeper::share->_predictFactor = std::trunc(1 + 19 * val);
    if (_labelPredictFactor) _labelPredictFactor->text = fmt::format("{}", GoalKeeper::share->_predictFactor);
}

void GKDebug::onValueChanged_LevelGK(float val) {
    if (!GoalKeeperLevel::share) return;
    // The cast rounds down: with a highest level of 5, a slider at 0.5 gives 2.5 and so level 2.
    const int level = static_cast<int>(val * static_cast<float>(GoalKeeperLevel::getMaxLevel()));
    GoalKeeperLevel::share->setLevel(level);
    if (_labelLevelGK) _labelLevelGK->text = std::to_string(level);
}

void GKHorizontalFlyDebug::onEnable() {
    GoalKeeperHorizontalFly::EventChangeFlyDistance.subscribe(whileEnabled(), [this](float val) {
        if (_sliderGKDeltaDistance) _sliderGKDeltaDistance->setValue(val);
    });
    GoalKeeperHorizontalFly::EventChangeIsAIControl.subscribe(whileEnabled(),
                                                              [this](bool val) { OnChangeIsAIControl(val); });
}

// Left and right buttons show when a person controls the keeper, and the shoot button when the
// computer does, so the two sets are never switched on together.
void GKHorizontalFlyDebug::OnChangeIsAIControl(bool byComputer) {
    if (_buttonGKLeft) _buttonGKLeft->setActive(!byComputer);
    if (_buttonGKRight) _buttonGKRight->setActive(!byComputer);
    if (_buttonShoot) _buttonShoot->setActive(byComputer);
}

void GKHorizontalFlyDebug::onValueChange_GKDeltaDistance(float val) {
    // A slider at 0.5 asks for a fly of 2 metres, shown as 2.00.
    GoalKeeperHorizontalFly::share->setFlyDistance(kLongestFly * val);
    if (_labelGKDeltaDistance) _labelGKDeltaDistance->text = fmt::format("{:.2f}", kLongestFly * val);
}

// The toggle says that a person keeps goal, the reverse of what the setter takes.
void GKHorizontalFlyDebug::OnToggle_BeGoalKeeper(bool val) { GoalKeeperHorizontalFly::share->setIsAIControl(!val); }
void GKHorizontalFlyDebug::OnClick_GKMoveLeft() { GoalKeeperHorizontalFly::share->MoveGKToLeft(); }
void GKHorizontalFlyDebug::OnClick_GKMoveRight() { GoalKeeperHorizontalFly::share->MoveGKToRight(); }

} // namespace tc
