/*
 * Runs the match from one number, _count, the kicks taken so far: even ones are the player's, odd
 * ones the computer's, and half of it is the pair. NextTurn sets up a kick, GoalDetermine's
 * verdict brings onVerdict, and that calls NextTurn again after a pause until maxTurn pairs are
 * done.
 */
#include "game/shooting/dev/SimpleMatchLogic.h"

#include "engine/scene/Time.h"
#include "engine/ui/Text.h"
#include "game/shooting/ball/ShootAI.h"
#include "game/shooting/camera/SwitchCamera.h"
#include "game/shooting/judge/GoalDetermine.h"
#include "game/shooting/keeper/GoalKeeperHorizontalFly.h"
#include "game/shooting/keeper/GoalKeeperLevel.h"
#include "game/shooting/turns/DemoShoot.h"
#include "game/shooting/turns/RunAfter.h"

namespace tc {

namespace {

constexpr float kPause = 2;

void show(const Ref<Text>& text, const std::string& value) {
    if (text) text->text = value;
}

} // namespace

void SimpleMatchLogic::onEnable() {
    GoalDetermine::EventFinishShoot.subscribe(whileEnabled(), [this](bool isGoal, Area) { onVerdict(isGoal); });
}

void SimpleMatchLogic::start() {
    onValueChanged_Level(0);
    if (GoalKeeperLevel::share) GoalKeeperLevel::share->setLevel(0);
    restart();
}

void SimpleMatchLogic::onValueChanged_Level(float value) {
    // A value of 0.5 becomes 1.5 and then level 1; it takes a full 1 to reach level 3. The clamp
    // keeps values outside 0 to 1 within the tables.
    const auto level = std::clamp(static_cast<int>(lerp(0.0F, 3.0F, value)), 0, 3);
    show(textLevelShootAI, std::to_string(level));
    _curveLevel = _curveLevels.at(static_cast<std::size_t>(level));
    _difficultyShootLevel = _difficultyShootLevels.at(static_cast<std::size_t>(level));
}

void SimpleMatchLogic::OnClick_RestartGame() { restart(); }

void SimpleMatchLogic::restart() {
    _count = 0;
    setCountGoalMe(0);
    setCountGoalAi(0);
    if (panelResult) panelResult->setActive(false);
    // Drops a turn or a computer's kick still waiting from the old match, which would otherwise
    // run in the new one.
    RunAfter::removeTasks(object());
    NextTurn();
}

void SimpleMatchLogic::NextTurn() {
    if (_count / 2 >= maxTurn) return finish();
    show(textCountTurn, std::to_string(_count / 2 + 1));
    resetTurn();
    const bool playerKicks = _count % 2 == 0;
    GoalKeeperHorizontalFly::share->setIsAIControl(playerKicks);
    SwitchCamera::share->setIsFront(playerKicks);
    ShootAI::shareAI->willBeShootByUser = playerKicks;
    if (playerKicks) return;
    // The levels are read when the task runs, so a change made during the pause still counts.
    RunAfter::runAfter(
        object(), [this] { ShootAI::shareAI->shoot(Direction::Both, _curveLevel, _difficultyShootLevel); }, kPause);
}

void SimpleMatchLogic::resetTurn() const {
    DemoShoot& turns = *DemoShoot::share;
    // Counted from 0, kicks 2 and 3 have the wall, 4 and 5 do not, and 6 and 7 do again.
    turns._isWallKick = _count % 4 >= 2;
    // The computer kicks from the spot that the player has just kicked from.
    turns.Reset(_count % 2 == 0);
    Time::setScale(1);
}

void SimpleMatchLogic::onVerdict(bool isGoal) {
    // The goal is booked before _count moves on, while its parity still names the kicker.
    if (isGoal) _count % 2 == 0 ? setCountGoalMe(_countGoalMe + 1) : setCountGoalAi(_countGoalAI + 1);
    ++_count;
    RunAfter::runAfter(
        object(), [this] { NextTurn(); }, kPause);
}

void SimpleMatchLogic::finish() const {
    const char* result = _countGoalMe > _countGoalAI ? "You Won" : _countGoalMe < _countGoalAI ? "You Lose" : "Duel";
    show(textResult, result);
    if (panelResult) panelResult->setActive(true);
}

void SimpleMatchLogic::setCountGoalMe(int goals) {
    _countGoalMe = goals;
    show(textCountGoalMe, std::to_string(goals));
}

void SimpleMatchLogic::setCountGoalAi(int goals) {
    _countGoalAI = goals;
    show(textCountGoalAI, std::to_string(goals));
}

} // namespace tc
