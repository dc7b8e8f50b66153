/*
 * Settles a match and handles what follows it. ENDPartido decides the result, pays it and fills
 * the result panel, then lets endAction swap the scene behind the fade. A rival who leaves and a
 * lost connection go through ENDPartido too, with the result forced. Afterwards a rematch and the
 * way back compete for leaving_, and the first to take it wins.
 */
#include "game/worldcup/online/MultiplayerGameplayManager.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/career/LevelManager.h"
#include "game/core/DataSaver.h"
#include "game/core/LevelLoader.h"
#include "game/core/Localization.h"
#include "game/home/ads/MacroAdsManager.h"
#include "game/home/economy/AnimacionCobrar.h"
#include "game/home/menus/TopBarControl.h"
#include "game/worldcup/GameManager.h"
#include "game/worldcup/online/MundialOnlineHome.h"
#include "game/worldcup/online/PhotonConnection.h"
#include "game/worldcup/online/PlayfabScores.h"
#include "platform/analytics/Analytics.h"

namespace tc {

namespace {

constexpr float kResultWindowDelay = 1;
constexpr float kRematchPause = 1;

// A button that is unset, or has no image on its face, is skipped.
void setImageColour(const Ref<Button>& button, Color colour) {
    if (button && button->face) {
        if (const Ref<Image> face = button->face->get<Image>()) face->color = colour;
    }
}

} // namespace

// The end.

void MultiplayerGameplayManager::ENDPartido(bool forceWin, bool forceDefeat) {
    // Whatever ends the match, it is settled, and paid, once.
    if (gameHasEnded) return;
    const int mine = MyDynamicParameters().Puntos;
    const int theirs = RivalDynamicParameters().Puntos;
    // A forced defeat outweighs both the points and a forced win.
    const bool win = (mine > theirs || forceWin) && !forceDefeat;
    // Only a draw gets here: at 100 to 100 nothing is settled and extra time is shown. As
    // gameHasEnded stays false, update asks again each frame, and the next point on either side
    // decides.
    if (!win && mine >= theirs && !forceDefeat) {
        prorrogaText->setActive(true);
        UpdateUI();
        return;
    }
    // Set before anything is paid or raised, so that a further call returns at the top.
    gameHasEnded = true;
    LevelManager::SettleFireball();
    won_ = win;
    if (win) {
        PlayfabScores::WinMatch();
    } else if (bot) {
        PlayfabScores::LoseAgainstBot(GuestParameters.TeamKey);
    }
    MeterDatosEquipos(win);
    SettingsButton->interactable = false;
    WaitingForPlayerWarning->setActive(false);
    startRoutine(FadeOutAndIn(animationSecondsFade, {}, {}, 0, [this, win] { endAction(win); }));
    ended.raise(win);
    // Gives names such as Win_Against_BotEasy or Lose_Against_Player.
    analytics().logEvent(std::string{win ? "Win" : "Lose"} + "_Against_" + (bot ? "Bot" : "Player") +
                         (bot && easyMode ? "Easy" : "") + (bot && hardMode ? "Hard" : ""));
}

// Runs while the fade covers the screen, so the change of scene is not seen.
void MultiplayerGameplayManager::endAction(bool win) {
    AnimationEndGO->setActive(true);
    PlayerAfterGame->setInteger("VictoryNum", MyParameters().VictoryAnim);
    RivalAfterGame->setInteger("VictoryNum", RivalParameters().VictoryAnim);
    AudioToStopAtEnd->stop();
    // The winner does the victory dance that he wears, and the loser hangs his head.
    const PlayerParameters& winner = win ? MyParameters() : RivalParameters();
    (win ? PlayerAfterGame : RivalAfterGame)->crossFade(std::to_string(std::clamp(winner.VictoryAnim, 0, 4)), 0.3F);
    (win ? RivalAfterGame : PlayerAfterGame)->crossFade("Defeat", 0.3F);
    if (win) AudioVictory->play();
    GameTimeText->object().parent()->setActive(false);
    prorrogaText->setActive(false);
    for (const Ref<Object>& each : ActiveSiBarraLlena) each->setActive(false);

    // The panel opens after the dance. A win then waits another second before the coins fly and
    // the top bar is refreshed.
    after(animationEndSeconds, [this, win] {
        (win ? afterGameWin : afterGameLose).root->setActive(true);
        if (!win) return;
        after(kResultWindowDelay, [this] {
            AnimGanarMonedas->DoAnimacionCobrar();
            TopBarControl::UpdateTopBar(true);
        });
    });
    // The computer never stays for a rematch.
    if (bot) {
        // The bot goes 2 to 6 seconds after the panel opens. With the connection warning up,
        // OnConnectionLost has closed the rematch already, and a refusal would be the wrong
        // notice.
        after(animationEndSeconds + 2 + 4 * rng().value(), [this] {
            if (!ErrorDeConexionWarning->activeSelf()) OnRivalLeftRoom();
        });
    }
}

// Fills the panel that endAction will open later, so it must be given the same result.
void MultiplayerGameplayManager::MeterDatosEquipos(bool win) const {
    const ResultPanel& panel = win ? afterGameWin : afterGameLose;
    const GameManager& game = gameManager();
    const auto fill = [&game](const TeamBlock& block, const PlayerParameters& profile, int points) {
        const TeamInfo& team = game.team(profile.TeamKey);
        block.name->text = localized(team.name);
        block.points->text = std::to_string(points);
        block.flag->sprite = team.bandera;
    };
    // The points are reached through accessors called on a non-const object; they are only read
    // here.
    auto& self = const_cast<MultiplayerGameplayManager&>(*this);
    fill(panel.mine, MyParameters(), self.MyDynamicParameters().Puntos);
    fill(panel.rivals, RivalParameters(), self.RivalDynamicParameters().Puntos);
}

// Leaving, losing the rival, and playing again.

void MultiplayerGameplayManager::closeRematch(bool rivalRefused) {
    // Both panels are treated alike, since this can run before either of them is open.
    for (const Ref<Button>& button : {RematchButtonWin, RematchButtonDefeat}) {
        setImageColour(button, kWhite);
        button->interactable = false;
    }
    WinRivalQuiereRematch->setActive(false);
    DefeatRivalQuiereRematch->setActive(false);
    WinRivalNoQuiereRematch->setActive(rivalRefused);
    DefeatRivalNoQuiereRematch->setActive(rivalRefused);
}

// Takes effect once. In a running match the player wins by force; after the end only the rematch
// is closed.
void MultiplayerGameplayManager::OnRivalLeftRoom() {
    if (rivalGone_) return;
    rivalGone_ = true;
    closeRematch(true);
    if (!IsGameEnded()) ENDPartido(true, false);
}

// A running match becomes a defeat, while a result already settled stands. The rival did not
// refuse, so that notice stays hidden.
void MultiplayerGameplayManager::OnConnectionLost() {
    if (!IsGameEnded()) ENDPartido(false, true);
    ErrorDeConexionWarning->setActive(true);
    closeRematch(false);
}

void MultiplayerGameplayManager::Disconnect() {
    PhotonConnection::Instance()->CancelMatching();
    OnConnectionLost();
}

void MultiplayerGameplayManager::OnRematchButton() {
    // Having exactly the fee is enough. This check only warns; the stake is handled in
    // ConfirmRematch.
    if (DataSaver::instance->coins < static_cast<float>(MundialOnlineHome::currentCup().CoinsCost)) {
        WarningNoCoins->setActive(true);
        return;
    }
    send({"SendRematch"});
    for (const Ref<Button>& button : {RematchButtonWin, RematchButtonDefeat}) {
        setImageColour(button, Color{0, 1, 1});
        button->interactable = false;
    }
    // The wish is noted before the rival's is looked at, so the second of the two to ask starts
    // the rematch.
    MyDynamicParameters().QuiereRematch = true;
    if (RivalDynamicParameters().QuiereRematch) ConfirmRematch();
}

// Once taken, leaving_ also turns OnBackButton away, so the match cannot be reloaded and left at
// once.
void MultiplayerGameplayManager::ConfirmRematch() {
    if (std::exchange(leaving_, true)) return;
    BackButtonWin->interactable = BackButtonDefeat->interactable = false;
    (afterGameWin.root->activeSelf() ? AnimApostarAfterWin : AnimApostarAfterLose)->DoAnimacionCobrar();
    // Real time keeps the pause the same length whatever the game's time scale, and the stake is
    // placed just before the scene loads.
    after(
        kRematchPause,
        [this] {
            MundialOnlineHome::ApostarAntesDeJugarOnline();
            lvlManager->Loader->LoadMyLevel(MundialOnlineHome::kMatchScene);
        },
        TimeBase::Real);
}

// The home scene is loaded from the ad's callback, not straight away.
void MultiplayerGameplayManager::OnBackButton() {
    if (std::exchange(leaving_, true)) return;
    PhotonConnection::Instance()->CancelMatching();
    gameManager().juegoAbierto = false;
    MacroAdsManager::Instance->ShowInterstitialWithCallback(
        guarded(*this, [this] { lvlManager->Loader->LoadMyLevel("Home"); }));
}

// Leaving in the middle counts as a defeat and is settled before the way out starts; after the end
// it is just the back button.
void MultiplayerGameplayManager::GiveUp() {
    if (!IsGameEnded()) ENDPartido(false, true);
    OnBackButton();
}

void MultiplayerGameplayManager::OpenCoinsShop() const { TiendaMonedasButton->click(); }

} // namespace tc
