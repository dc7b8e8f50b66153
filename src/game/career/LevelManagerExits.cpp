// The pause, and the ways out of a level.
#include "engine/animation/Animation.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "game/career/LevelManager.h"
#include "game/career/LevelTable.h"
#include "game/career/Progress.h"
#include "game/career/level/Hearts.h"
#include "game/career/level/ScoreBar.h"
#include "game/core/DataSaver.h"
#include "game/core/LevelLoader.h"
#include "game/home/ads/MacroAdsManager.h"
#include "game/home/economy/ChestRewardController.h"
#include "game/home/menus/TopBarControl.h"
#include "game/shooting/ball/Shoot.h"
#include "game/worldcup/GameManager.h"
#include "game/worldcup/online/MultiplayerGameplayManager.h"
#include "platform/analytics/Analytics.h"

namespace tc {

namespace {

constexpr float kLeavingSeconds = 0.5F;
/// What a World Cup match that is given up is lost by.
constexpr int kForfeitPoints = 300;

/// The home scene brings a fresh one.
void dropCarrier() {
    if (LevelData::instance) world().destroy(LevelData::instance->object());
}

} // namespace

void LevelManager::PauseGame() const {
    if (leaving || (gameDone && !Paused)) return;
    Paused = !Paused;
    PauseScreen->setActive(Paused);
    // An online match goes on for both players.
    if (!isMultiplayer) Time::setScale(Paused ? 0 : 1);
}

void LevelManager::ClickOnNo() const {
    if (!scoreBar) return;
    const Object* points = scoreBar->requirementTexts.back()->object().parent();
    if (auto* clip = points ? points->get<Animation>() : nullptr) clip->play();
}

void LevelManager::LoadHome() {
    if (std::exchange(leaving, true)) return;
    SettleFireball();
    if (trophyInt <= 0) return Loaderr("Home");

    const DataSaver& player = *DataSaver::instance;
    PauseScreen->setActive(false);
    analytics().logEvent("LevelsInfo", {{"LevelDone", LevelInt},
                                        {"Stars", trophyInt},
                                        {"Intentos", player.intentosNivel},
                                        {"SessionNumber", player.sessionNumber},
                                        {"DaysPlaying", player.daysPlaying}});
    recordResult();
    DataSaver::instance->SaveData();
    dropCarrier();
    Time::setScale(1);
    MacroAdsManager::Instance->ShowInterstitialWithCallback(guarded(*this, [this] { Loader->LoadMyLevel("Home"); }));
}

void LevelManager::ReloadLevel(bool FromAfterGameClick) {
    if (leaving) return;
    // A level that was played to its end counts; one that was broken off can only better an earlier pass. Both are
    // kept even when the retry is refused.
    if (trophyInt > 0 && (FromAfterGameClick || LevelInt < std::ssize(stageStars()))) recordResult();
    // A retry must leave enough to fail it with.
    if (DataSaver::instance->hearts < static_cast<float>(2 * cost)) {
        DataSaver::instance->SaveData();
        return Carrusel->setActive(true);
    }

    leaving = true;
    if (!FromAfterGameClick) log::info("Tryed");
    Time::setScale(1);
    SettleFireball();
    payHearts();
    MacroAdsManager::Instance->ShowInterstitialWithCallback(guarded(*this, [this] { Loaderr("Level1"); }));
}

void LevelManager::PauseLoadHome() {
    if (std::exchange(leaving, true)) return;
    PauseScreen->setActive(false);
    dropCarrier();
    Time::setScale(1);
    SettleFireball();
    if (isMundial) forfeitMatch();
    payHearts();
    if (isMultiplayer && MultiplayerGameplayManager::Instance) return MultiplayerGameplayManager::Instance->GiveUp();
    MacroAdsManager::Instance->ShowInterstitialWithCallback(guarded(*this, [this] { Loader->LoadMyLevel("Home"); }));
}

bool LevelManager::FireballArmed() {
    // Without a player the fireball costs nothing (a pitch on its own).
    return SuperShoot && DataSaver::instance && Shoot::share && !Shoot::share->IsShoot() && !Shoot::share->inTutorial();
}

void LevelManager::SettleFireball() {
    // The fireball is spent by the kick that carries it, and by nothing else.
    const bool unkicked = FireballArmed();
    if (!std::exchange(SuperShoot, false)) return;
    setMultiplicador(1);
    if (!unkicked) return;
    DataSaver& player = *DataSaver::instance;
    player.superShots += 1;
    player.superShotsDone -= 1;
    player.SaveData();
    TopBarControl::UpdateTopBar(true);
}

void LevelManager::forfeitMatch() {
    GameManager& game = gameManager();
    game.puntosPlayer = 0;
    game.puntosRival = kForfeitPoints;
    // Stored as a lost match, which the cup screen applies and then forgets: a game closed on the way home comes
    // back to this defeat, applied at once, and not to the match that was given up nor to a paid replay of it.
    game.dataTemp = {.seHaIdoDespuesDePerder = true,
                     .puntuacionPlayer = game.puntosPlayer,
                     .puntuacionRival = game.puntosRival,
                     .tirosRival = 1,
                     .rival = game.rival};
    GameManager::SaveTemporalData();
}

void LevelManager::recordResult() const {
    // The best of this visit's tries, which the star chest counts at home.
    ChestRewardController::currentStars = std::max(ChestRewardController::currentStars, trophyInt);
    recordStars(LevelInt, trophyInt);
}

void LevelManager::payHearts() const {
    takeHearts(cost);
    DataSaver::instance->SaveData();
    TopBarControl::UpdateTopBar(true);
}

void LevelManager::Loaderr(const std::string& LevelToLoad) {
    after(kLeavingSeconds, [this, LevelToLoad] { Loader->LoadMyLevel(LevelToLoad); });
}

} // namespace tc
