/*
 * Sets up a level from its carrier, then runs it kick by kick. `awake` resets the shared statics
 * and takes the settings through `applyCarrier`, and `start` fills the stock of shots or seconds.
 * From then on `update` waits for `shouldreset`, which calls for `GameReset` to update the stars,
 * set the field and judge whether the level is over. World Cup matches pass through the same steps
 * but skip the career parts wherever `isMatch` is asked. Since the statics outlive the scene, a
 * value not set again here carries over from the last level.
 */
#include "game/career/LevelManager.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Material.h"
#include "engine/ui/Text.h"
#include "game/career/level/DebugLevelSource.h"
#include "game/career/level/ScoreBar.h"
#include "game/career/tutorial/TutorialScript.h"
#include "game/core/DataSaver.h"
#include "game/home/wardrobe/CustomizationManager.h"
#include "game/shooting/ball/Shoot.h"
#include "game/shooting/keeper/GoalKeeperLevel.h"
#include "game/shooting/targets/DianaScript.h"
#include "game/shooting/targets/GoalSpotMode.h"
#include "game/shooting/targets/circleScript.h"
#include "game/shooting/wall/Wall.h"
#include "game/worldcup/GameManager.h"
#include "platform/analytics/Analytics.h"

namespace tc {

namespace {

using Mode = LevelManager::GameMode;

constexpr int kTournamentShots = 999;
constexpr int kTutorialLevels = 2;
/// The keeper has started by then.
constexpr float kKeeperDelay = 0.1F;

/// By `LevelMode`.
constexpr std::array kModes{Mode::FreeKick,    Mode::Penalti, Mode::FreeKick, Mode::Palo, Mode::Diana,
                            Mode::BoxTakeDown, Mode::Circles, Mode::GoalSpot, Mode::Diana};

// The balls are the fourth list of the equipment, and the answer is the position of the one marked
// as equipped. It is ball 0 when that list is missing or has no such mark.
int equippedBall() {
    constexpr std::size_t kBalls = 3;
    const auto& gear = DataSaver::instance->equipments;
    if (gear.size() <= kBalls) return 0;
    const auto equipped = std::ranges::find(gear[kBalls], PlayerState::kEquipped);
    return equipped == gear[kBalls].end() ? 0 : static_cast<int>(equipped - gear[kBalls].begin());
}

} // namespace

bool LevelManager::EsOnline() { return Shoot::share && Shoot::share->mundialLMOnline; }

// The points must be zero before `applyCarrier`, because `SetLevelData` ends in `UpdateBar`, which
// would light stars for a total left by the last level.
void LevelManager::awake() {
    Instance = this;
    SetBallMultiplicator();
    OnlineMatch::MultiplicadorOnline = 1;
    Paused = Tournament = false;
    noSeLoQueHago = isMundial;
    setMultiplicador(1);
    circleScript::multiplicator = 0;
    totalGoals = 0;

    applyCarrier();
    // By this level's own carrier, not the last one's: a career level played after the daily shot must still bring
    // the player back to the map, the star chest and the rest of the home screen's sequence.
    if (!Ruleta) gameManager().juegoAbierto = true;
    // Comes second to overrule the line above, as a match has just had `Ruleta` cleared.
    if (isMundial) gameManager().juegoAbierto = false;
    if (!isMatch() && hexBall) chooseBallModel();
    if (LevelGameMode == Mode::Diana) MyDianaScript->object().parent()->parent()->setActive(true);
    if (Tournament) {
        TournamentObject->setActive(true);
        for (const auto& unwanted : ToDisableOnTournament) unwanted->setActive(false);
    }
    if (pauseCostText) pauseCostText->text = std::to_string(cost);

    const bool early = LevelInt >= 1 && LevelInt <= kTutorialLevels && DataSaver::instance->currentStage == 0;
    // The levels count from 1 and the tutorials from 0: level 2 of the first stage opens tutorial
    // 1.
    if (MyTutObject && early && !isMatch() && !testing && !Ruleta) MyTutObject->EnableTut(LevelInt - 1);
    analytics().setCurrentScreen(isMundial ? "MundialOffline" : isMultiplayer ? "MundialOnline" : "Levels");
}

// Matches are asked about first, because `LevelData` outlives scene loads and may still hold a
// career level. The debug object counts only when there is no carrier.
void LevelManager::applyCarrier() {
    if (isMatch()) {
        // Nothing of the last career level may change how a match is scored.
        LevelGameMode = Mode::FreeKick;
        PointsOrGoals = true;
        Ruleta = false;
    } else if (LevelData::instance) {
        SetLevelData(*LevelData::instance);
    } else if (const Object* debug = world().find("DebugLevelData")) {
        SetLevelData(debug->require<DebugLevelSource>().GetDebugLevelData());
    } else {
        log::info("NO LEVEL DATA FOUND");
    }
}

// The order matters: the tournament overrides replace values set just before, and `UpdateBar`
// needs the final `Req`.
void LevelManager::SetLevelData(const LevelSettings& data) {
    const LevelMode mode{data.SelectedGameMode};
    // A number outside the table leaves the mode as it was.
    if (data.SelectedGameMode >= 0 && data.SelectedGameMode < std::ssize(kModes))
        LevelGameMode = kModes.at(data.SelectedGameMode);
    Tournament = mode == LevelMode::tournament;
    DianaMobil = data.DianaMobile || mode == LevelMode::dianaMobile;
    LevelInt = data.LevelInt;
    PointsOrGoals = data.IsPoints;
    GKLevel = data.GKLevel;
    maxShoots = data.MaxShots;
    cost = data.Cost;
    // Both arrays run from the first star to the third. With the default requirements `Req` is
    // {400, 800, 1200}, so the cheapest star comes first, and it is paid from `GoldRew`.
    Req = {data.BronzeReq, data.SilverReq, data.GoldReq};
    Rew = {data.GoldRew, data.SilverRew, data.BronzeRew};
    Paused = false;
    Timer = data.IsTimer && !Tournament;
    if (Tournament) {
        maxShoots = kTournamentShots;
        // No star lights below 99999 points, so three stars do not end a tournament early.
        Req.fill(kOutOfReach);
    }
    UpdateBar();
    _isWallKick = data.isWallKick;
    Ruleta = data.Ruleta;
}

// Ball 0 and balls 2 to 10 use the hexagonal model; ball 1 and those from 11 up use the other.
// Just one of the two is active.
void LevelManager::chooseBallModel() const {
    constexpr int kLastHexagonal = 10;
    const bool hexagonal = equippedBall() != 1 && equippedBall() <= kLastHexagonal;
    hexBall->setActive(hexagonal);
    esfBall->setActive(!hexagonal);
}

void LevelManager::SetBallMultiplicator() const {
    ballMultiplicator = isMatch() ? 1 : CustomizationManager::ballFactor(equippedBall());
}

void LevelManager::start() {
    ++DataSaver::instance->intentosNivel;
    gameDone = false;
    // The ball has already prepared the first kick, so the level gives all of its shots.
    currShoots = static_cast<float>(maxShoots);
    // Has to be kept before the flames first change the trail, as `showFlames` puts it back when
    // they go out.
    if (maTrail) startTexture = maTrail->texture;
    if (scoreBar) scoreBar->showLevel(Req, Timer);
    after(kKeeperDelay, [this] {
        if (LevelGameMode != Mode::BoxTakeDown && !isMatch() && GoalKeeperLevel::share)
            GoalKeeperLevel::share->setLevel(GKLevel);
    });
}

void LevelManager::update() {
    if (shouldreset) GameReset();
    // Stops at zero and ends nothing by itself: the end is judged in `GameReset`, when the next
    // kick is prepared.
    if (Timer && !gameDone && !Paused) currShoots = std::max(currShoots - Time::delta(), 0.0F);
    if (scoreBar) scoreBar->showCount(static_cast<int>(currShoots));
    // Videos, the shop and the tutorial all change the stock.
    if (superShotsText) superShotsText->text = std::to_string(static_cast<int>(DataSaver::instance->superShots));
}

// The bar comes first so that `trophyInt` is up to date when the end is judged. `shouldreset` is
// cleared before the early return, or a match would reset its field on every frame.
void LevelManager::GameReset() {
    UpdateBar();
    shooting = false;
    setField();
    showFlames(SuperShoot);
    shouldreset = false;
    if (gameDone || isMatch()) return;

    // Three stars win over an empty stock, so a last shot that earns the third star brings the
    // result and not the continue offer. `gameDone` keeps either from coming twice.
    if (trophyInt == kMaxStars) {
        gameDone = true;
        AfterGame2.raise();
    } else if (roundToInt(currShoots) <= 0 && continueWindow) {
        gameDone = true;
        finalWhistle->play();
        continueWindow->setActive(true);
    }
}

void LevelManager::setField() {
    if (MyDianaScript) MyDianaScript->ResetPosOrAnim();
    if (isMatch()) return;
    // The training level draws anew for each kick. Only draws between about 0.5 and 1.5 round to
    // 1, which is half of the range, so the wall stands about every other time.
    if (LevelInt == 0 && !Ruleta) _isWallKick = roundToInt(rng().range(0.0F, 2.0F)) == 1;
    // Must follow the draw and precede the wall, so that it overrules both the draw and the
    // level's setting.
    if (LevelGameMode == Mode::BoxTakeDown) _isWallKick = false;
    if (LevelGameMode == Mode::GoalSpot) GoalSpotObject->ResetWall();
    if (_isWallKick) {
        Wall::share->setIsWall(true);
        // The wall is placed by the ball's position, so the ball has to be at its new spot
        // already.
        Wall::share->setWall(Shoot::share->_ball->object().position());
    }
}

// Loops because one kick can pass several marks: with marks at 400, 800 and 1200, going from 300
// to 900 lights two stars. `trophyInt` only grows here, so calling again relights nothing and a
// lit star stays. The count is tested before `Req.at`, which would throw at 3.
void LevelManager::UpdateBar() {
    if (scoreBar) scoreBar->showPoints(totalGoals, Req);
    while (trophyInt < kMaxStars && totalGoals >= Req.at(trophyInt)) {
        if (scoreBar) scoreBar->lightStar(trophyInt);
        ++trophyInt;
    }
}

void LevelManager::EnableSuperShootEffects() const { showFlames(SuperShoot); }

// Sets the state outright, so repeating a call does no harm. Ball flames, camera flames and trail
// are each optional.
void LevelManager::showFlames(bool burning) const {
    for (const auto& flames : {BallFlames, CamFlames}) {
        if (flames) flames->setBool("FlamesIn", burning);
    }
    if (maTrail) maTrail->texture = burning ? fireTexture : startTexture;
}

} // namespace tc
