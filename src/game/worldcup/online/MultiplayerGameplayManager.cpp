/*
 * Runs an online match from the scene's start to the final whistle. start fills the screen and
 * then waits for the rival's LoadedScene, unless the rival is the bot, who is ready at once.
 * startOpening sets the moment play begins, and update counts down from it and calls ENDPartido. A
 * kick of the player's that scores goes through PuntosMarcados and is closed by EndTurn, which
 * counts it as a miss if nothing was scored; the rival's kicks come in through two methods of
 * their own.
 */
#include "game/worldcup/online/MultiplayerGameplayManager.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/career/LevelManager.h"
#include "game/core/Localization.h"
#include "game/home/menus/MainMenuSelect.h"
#include "game/home/menus/TopBarControl.h"
#include "game/home/wardrobe/RewardsDresser.h"
#include "game/shooting/ball/Shoot.h"
#include "game/shooting/keeper/GoalKeeperLevel.h"
#include "game/shooting/targets/DianaScript.h"
#include "game/shooting/targets/circleScript.h"
#include "game/shooting/wall/Wall.h"
#include "game/worldcup/GameManager.h"
#include "game/worldcup/online/MundialOnlineHome.h"
#include "game/worldcup/online/PhotonConnection.h"
#include "game/worldcup/online/PlayfabScores.h"

#include <cmath>

namespace tc {

namespace {

// High enough that the clock, and not the count of turns, ends the match.
constexpr int kEndlessShots = 999999;
/// From the scene's start to the first second of play: the opening, and half the fade.
constexpr double kOpeningSeconds = MultiplayerGameplayManager::animationStartSeconds + 0.6;

// Indexed by the streak less one, so a streak of 3 fills the bar to 0.7. It needs a stop for each
// streak up to kMaxStreak.
constexpr std::array kBarStops{0.0F, 0.4F, 0.7F, 1.0F};

} // namespace

void MultiplayerGameplayManager::awake() {
    Instance = this;
    MainMenuSelect::LastModePlayedWasOnline = true;
    AnimationStartGO->setActive(true);
    AnimationEndGO->setActive(false);
    if (CameraAnimationStart) CameraAnimationStart->setActive(true);
    barValue_ = 0;
    if (bot) chooseDifficulty();
}

void MultiplayerGameplayManager::chooseDifficulty() {
    PlayfabScores::GetPointsOnceAfterLogin();
    const int score = PlayfabScores::CurrentScore;
    // Compares fees rather than indices, so a cup that costs as much as the last one counts as
    // well.
    const bool dearest = MundialOnlineHome::currentCup().CoinsCost == MundialOnlineHome::Cups.back().CoinsCost;
    // Above 15 points the cup with the last one's fee is hard, and the others are easy about once
    // in 15 matches. With 15 or fewer, all but that cup are easy.
    if (score > 15) {
        hardMode = dearest;
        easyMode = !dearest && rng().range(0, 15) == 0;
    } else {
        easyMode = !dearest;
    }
    // The bot is always the guest, as start makes the player the host.
    if (easyMode) GuestParameters.BallUsing = GuestParameters.BotasUsing = 0;
}

void MultiplayerGameplayManager::start() {
    // Against the bot, or outside a room, the player is the host. In a room only one side is the
    // master, so the two devices take different roles.
    me = bot || !PhotonConnection::inRoom() || PhotonConnection::isMaster() ? HOST : GUEST;
    turn = me;
    LevelManager::setTemporizador(false);
    HostDynamicParameters.Turnos = GuestDynamicParameters.Turnos = kEndlessShots;

    const GameManager& game = gameManager();
    const TeamInfo& mine = game.team(MyParameters().TeamKey);
    const TeamInfo& rivals = game.team(RivalParameters().TeamKey);
    namePlayer->text = localized(mine.name);
    nameRival->text = localized(rivals.name);
    banderaPlayer->sprite = mine.bandera;
    banderaRival->sprite = rivals.bandera;
    nickPlayer->text = MyParameters().PlayerNick;
    nickRival->text = RivalParameters().PlayerNick;
    openingPlayer.flag->sprite = mine.bandera;
    openingPlayer.name->text = MyParameters().PlayerNick;
    openingRival.flag->sprite = rivals.bandera;
    openingRival.name->text = RivalParameters().PlayerNick;
    UpdateUI();
    TopBarControl::UpdateTopBar(true);
    Vestir(false);
    Vestir(true);
    if (dresser) dresser->InstanciateSpecificRewards(RivalParameters().Reward, true);
    GoalKeeperLevel::share->setLevel(DificultadPortero);
    PrepareGameMode();

    // An ending left for this scene is taken once, after the names and flags are in place. Neither
    // the opening nor the bot is started then.
    if (const Ending ending = std::exchange(pendingEnding, Ending::None); ending != Ending::None) {
        WaitingForPlayerWarning->setActive(false);
        return endEarly(ending);
    }
    if (bot) {
        WaitingForPlayerWarning->setActive(false);
        _waitingForPlayer = false;
        startOpening();
        startRoutine(BotBehaviour());
    } else {
        send({"LoadedScene"});
    }
}

// The opening and any fade count as waiting too, so no points are taken while the screen is
// covered.
bool MultiplayerGameplayManager::WaitingForPlayer() const {
    return _waitingForPlayer || AnimationStartGO->activeSelf() || PanelTransition->object().activeSelf();
}

// The end scene and the result panels count as well as the flag.
bool MultiplayerGameplayManager::IsGameEnded() const {
    return gameHasEnded || afterGameWin.root->activeSelf() || afterGameLose.root->activeSelf() ||
           AnimationEndGO->activeSelf();
}

// Until this runs, a match against a player stays at the waiting warning and the clock is not set.
void MultiplayerGameplayManager::LoadedScene() {
    WaitingForPlayerWarning->setActive(false);
    _waitingForPlayer = false;
    send({"LoadedScene"});
    startOpening();
}

void MultiplayerGameplayManager::startOpening() {
    // Lies in the future, so update finds a negative elapsed time and leaves the clock alone until
    // play begins.
    StartTime = Time::real() + kOpeningSeconds;
    startRoutine(FadeOutAndIn(animationSecondsFade, CameraAnimationStart, {}, animationStartSeconds, [this] {
        AnimationStartGO->setActive(false);
        Shoot::share->PlayerPosReset(false);
        if (auto* kicker = Shoot::share->Player->get<Animator>()) kicker->setTrigger("ForceRun");
    }));
}

// Darkens the screen for half the length, swaps the objects and runs the action while it is
// covered, then clears it: a length of 1.2 takes 0.6 seconds each way. The first object is shown
// only until the swap, and the second only from then on. Empty objects and an empty action are
// skipped. It runs on real time, so a change of time scale does not hold it up.
Routine MultiplayerGameplayManager::FadeOutAndIn(float length, Ref<Object> before, Ref<Object> after, float wait,
                                                 std::function<void()> action) {
    if (wait > 0) co_await realSeconds(wait);
    PanelTransition->object().setActive(true);
    if (before) before->setActive(true);
    if (after) after->setActive(false);
    const float phase = length / 2;
    Color colour = PanelTransition->color;
    colour.a = 0;
    while (colour.a < 1) {
        co_await endOfFrame();
        colour.a = std::min(colour.a + Time::realDelta() / phase, 1.0F);
        PanelTransition->color = colour;
    }
    if (before) before->setActive(false);
    if (after) after->setActive(true);
    if (action) action();
    while (colour.a > 0) {
        co_await endOfFrame();
        colour.a = std::max(colour.a - Time::realDelta() / phase, 0.0F);
        PanelTransition->color = colour;
    }
    PanelTransition->object().setActive(false);
}

void MultiplayerGameplayManager::update() {
    // A negative StartTime stands for a match whose opening has not been scheduled.
    if (StartTime < 0 || IsGameEnded() || WaitingForPlayer()) {
        BarraOnlineSlider->setActive(false);
        return;
    }
    const double elapsed = Time::real() - StartTime;
    if (elapsed > 0) {
        if (elapsed < GameTime) {
            // Rounded up, so 0.2 seconds left still reads 1 and the zero appears only when time is
            // up.
            GameTimeText->text = std::to_string(static_cast<int>(std::ceil(GameTime - elapsed)));
        } else {
            GameTimeText->text = "0";
            ENDPartido(false, false);
        }
    }
    // The streak bar.
    BarraOnlineSlider->setActive(MultiplicadorOnline > 1);
    const float goal = kBarStops.at(static_cast<std::size_t>(MultiplicadorOnline - 1));
    // The bar moves by at most one full length a second, so going from 0.4 to 1 takes 0.6 seconds.
    barValue_ += std::clamp(goal - barValue_, -Time::delta(), Time::delta());
    barraFill->fillAmount = barValue_;
}

// Going away does nothing by itself; coming back loses a match that is still running.
void MultiplayerGameplayManager::onBackground(bool inBackground) {
    // Away, the rival went on alone.
    if (!inBackground) Disconnect();
}

// Each prop is switched on or off explicitly, as the phase before may have left it either way.
void MultiplayerGameplayManager::PrepareGameMode() {
    const MultiplayerFase& fase = Fase();
    if (fase.Aros) {
        CirclesActivator->ActiveCircles();
        CirclesActivator->ResetPos();
    } else {
        CirclesActivator->DeactiveCircles();
        circleScript::multiplicator = 0;
    }
    Object& board = *MyDianaScript->object().parent()->parent();
    board.setActive(fase.Diana || fase.DianaMovil);
    if (board.activeSelf()) {
        MyDianaScript->DianaMobil = fase.DianaMovil;
        MyDianaScript->ResetPosOrAnim();
    }
    Wall::share->setIsWall(fase.Barrera);
    // The wall is set by where the ball lies now, so the ball has to be in place for the new kick
    // first.
    if (fase.Barrera) Wall::share->setWall(Shoot::share->_ball->object().position());
    keeper->setActive(fase.Portero);
    if (fase.Portero) GoalKeeperLevel::share->setLevel(DificultadPortero);
}

// The player's kicks.

void MultiplayerGameplayManager::PuntosMarcados(int points) {
    // A kick scores once: puntosMarcadorAnotados shuts out further hits until EndTurn clears it.
    if (!IsMyTurn() || puntosMarcadorAnotados || WaitingForPlayer() || IsGameEnded()) return;
    puntosMarcadorAnotados = true;
    MyDynamicParameters().Puntos += points;
    MyDynamicParameters().Tiros += 1;
    startRoutine(AnimZoomInOut(pointsPlayer));
    MostrarComentario(*ComentarioLocal, points);
    PosIndex = (PosIndex + 1) % static_cast<int>(Posiciones.size());
    after(0, [this] { CurrentFase = (CurrentFase + 1) % static_cast<int>(Fases.size()); });
    if (MultiplicadorOnline < kMaxStreak) ++MultiplicadorOnline;
    send({"SendPuntosMarcados", {std::int32_t{points}}});
    // Tells EndTurn that this kick has been reported, so it is not sent again as a miss.
    shootSended = true;
    UpdateUI();
}

void MultiplayerGameplayManager::EndTurn() {
    // The first call comes from the opening reset and not from a kick, so it must not count.
    if (std::exchange(primerReset, false)) return;
    lvlManager->Req[2] += 1000;
    (turn == HOST ? HostDynamicParameters : GuestDynamicParameters).Turnos -= 1;
    puntosMarcadorAnotados = false;
    // No points were reported, so the kick was a miss: it is counted, sent to the rival, and the
    // streak starts over. After the end nothing more is counted.
    if (!shootSended && !IsGameEnded()) {
        MyDynamicParameters().Tiros += 1;
        MostrarComentario(*ComentarioLocal, 0);
        send({"SendShoot"});
        MultiplicadorOnline = 1;
    }
    shootSended = false;
    UpdateUI();
    // The phase moves on at the end of this frame, after the kick has been placed.
    after(0, [this] { PrepareGameMode(); });
    if (GuestDynamicParameters.Turnos <= 0) ENDPartido(false, false);
}

// The rival's kicks.

void MultiplayerGameplayManager::RivalPuntosMarcados(int points) {
    // The points come with the streak already in them: the bot at a streak of 2 sends 100 for a
    // 50. The streak is raised only afterwards, for the next kick.
    RivalDynamicParameters().Puntos += points;
    RivalDynamicParameters().Tiros += 1;
    if (multiplicadorRivalOnline < kMaxStreak) ++multiplicadorRivalOnline;
    UpdateUI();
    startRoutine(AnimZoomInOut(pointsRival));
    MostrarComentario(*ComentarioRival, points);
}

void MultiplayerGameplayManager::RivalOneMoreShoot() {
    RivalDynamicParameters().Tiros += 1;
    MostrarComentario(*ComentarioRival, 0);
    // Back to 1 and not 0, because the bot multiplies its points by it.
    multiplicadorRivalOnline = 1;
    UpdateUI();
}

} // namespace tc
