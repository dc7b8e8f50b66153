#include "game/career/challenge/ChallengeLevelManager.h"

#include "game/career/LevelManager.h"
#include "game/career/challenge/ChallengeLevelSettings.h"
#include "game/career/challenge/ChallengeLevelUI.h"
#include "game/shooting/ball/Shoot.h"
#include "game/shooting/judge/GoalDetermine.h"
#include "game/shooting/keeper/GoalKeeperLevel.h"
#include "game/shooting/targets/circleScript.h"
#include "game/shooting/turns/DemoShoot.h"

namespace tc {

void ChallengeLevelManager::awake() {
    // Nothing of the last level or match may linger in the state that the pitch reads.
    LevelManager::LevelGameMode = LevelManager::GameMode::Challenge;
    // A continue costs what it would in the career level of the challenge's number.
    LevelManager::LevelInt = ChallengeLevelSettings::Instance->levelNumber + 1;
    LevelManager::Timer = LevelManager::Tournament = LevelManager::Ruleta = false;
    LevelManager::Paused = LevelManager::noSeLoQueHago = false;
    LevelManager::PointsOrGoals = true;
    LevelManager::totalGoals = circleScript::multiplicator = 0;
    LevelManager::ballMultiplicator = LevelManager::_multiplicador = 1;
    OnlineMatch::MultiplicadorOnline = 1;
}

void ChallengeLevelManager::onEnable() {
    GoalDetermine::EventFinishShoot.subscribe(whileEnabled(),
                                              [this](bool isGoal, Area area) { ShootFinished(isGoal, area); });
}

void ChallengeLevelManager::start() {
    ChallengeLevelSettings::Instance->ResetChallenge();
    if (GoalKeeperLevel::share) GoalKeeperLevel::share->setLevel(ChallengeLevelSettings::Instance->levelNumber / 2);
    PreparePhase();
}

void ChallengeLevelManager::PreparePhase() {
    ChallengeLevelSettings& level = *ChallengeLevelSettings::Instance;
    ui->showProgress();
    LevelManager::gameDone = true;
    if (level.IsLevelComplete()) return ui->ShowLevelComplete();
    if (level.currentPhase >= level.numberOfPhases) return ui->ShowOneMoreTry();

    const ChallengeLevelSettings::PhaseInfo& kick = level.phase();
    if (!kick.goalKeeper) {
        goalKeeper->setActive(false);
        if (goalKeeperClone) goalKeeperClone->setActive(false);
    }
    barrier->setPosition(level.GetBarrierPosition());
    barrier->setRotation(kick.barrierRotation);
    DemoShoot::share->ResetAt(kick.ballPosition.x, kick.ballPosition.z);
    Shoot::share->SetPlayerPos();
    LevelManager::gameDone = LevelManager::shooting = false;
}

// Elsewhere the level's controller clears it, once the pitch has seen it.
void ChallengeLevelManager::update() { LevelManager::shouldreset = false; }

void ChallengeLevelManager::ShootFinished(bool isGoal, Area area) {
    // A keeper who has caught the ball puts it back on its spot, where it must not be kicked again.
    LevelManager::gameDone = true;
    if (isGoal) ChallengeLevelSettings::Instance->CheckObjective(area);
    ui->showProgress();
    after(1, [this] {
        ChallengeLevelSettings::Instance->PassPhase();
        PreparePhase();
    });
}

} // namespace tc
