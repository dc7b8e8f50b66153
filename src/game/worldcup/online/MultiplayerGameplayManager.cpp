#include "game/worldcup/online/MultiplayerGameplayManager.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/career/LevelManager.h"
#include "game/core/DataSaver.h"
#include "game/core/LevelLoader.h"
#include "game/core/Localization.h"
#include "game/home/ads/MacroAdsManager.h"
#include "game/home/economy/AnimacionCobrar.h"
#include "game/home/menus/MainMenuSelect.h"
#include "game/home/menus/TopBarControl.h"
#include "game/home/wardrobe/CustomizationManager.h"
#include "game/home/wardrobe/ResourceLoader.h"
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
#include "platform/analytics/Analytics.h"
#include "platform/device/Device.h"

#include <cmath>

namespace tc {

namespace {

constexpr int kEndlessShots = 999999;
/// From the scene's start to the first second of play: the opening, and half the fade.
constexpr double kOpeningSeconds = MultiplayerGameplayManager::animationStartSeconds + 0.6;
constexpr float kResultWindowDelay = 1;
constexpr float kRematchPause = 1;

const std::array kCommentColours{
    kWhite, Color{0, 1, 1}, Color{0, 1, 0}, Color{1, 0.92F, 0.016F}, Color{1, 0.5F, 0}, Color{1, 0, 0}, Color{1, 0, 1}};
constexpr std::array kBarStops{0.0F, 0.4F, 0.7F, 1.0F};
const Color kGreyedOut{0.5F, 0.5F, 0.5F, 0.5F};

// The computer rival's odds.
const std::vector kFreeShotPoints{0, 25, 50, 100};
const std::vector kBoardPoints{0, 50, 100, 150};
const std::vector kHoopFactors{1, 1, 2, 2, 2, 2, 3, 3, 4};

void setImageColour(const Ref<Button>& button, Color colour) {
    if (button && button->face) {
        if (const Ref<Image> face = button->face->get<Image>()) face->color = colour;
    }
}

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
    const bool dearest = MundialOnlineHome::currentCup().CoinsCost == MundialOnlineHome::Cups.back().CoinsCost;
    if (score > 15) {
        hardMode = dearest;
        easyMode = !dearest && rng().range(0, 15) == 0;
    } else {
        easyMode = !dearest;
    }
    if (easyMode) GuestParameters.BallUsing = GuestParameters.BotasUsing = 0;
}

void MultiplayerGameplayManager::start() {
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

bool MultiplayerGameplayManager::WaitingForPlayer() const {
    return _waitingForPlayer || AnimationStartGO->activeSelf() || PanelTransition->object().activeSelf();
}

bool MultiplayerGameplayManager::IsGameEnded() const {
    return gameHasEnded || afterGameWin.root->activeSelf() || afterGameLose.root->activeSelf() ||
           AnimationEndGO->activeSelf();
}

void MultiplayerGameplayManager::LoadedScene() {
    WaitingForPlayerWarning->setActive(false);
    _waitingForPlayer = false;
    send({"LoadedScene"});
    startOpening();
}

void MultiplayerGameplayManager::startOpening() {
    StartTime = Time::real() + kOpeningSeconds;
    startRoutine(FadeOutAndIn(animationSecondsFade, CameraAnimationStart, {}, animationStartSeconds, [this] {
        AnimationStartGO->setActive(false);
        Shoot::share->PlayerPosReset(false);
        if (auto* kicker = Shoot::share->Player->get<Animator>()) kicker->setTrigger("ForceRun");
    }));
}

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
    if (StartTime < 0 || IsGameEnded() || WaitingForPlayer()) {
        BarraOnlineSlider->setActive(false);
        return;
    }
    const double elapsed = Time::real() - StartTime;
    if (elapsed > 0) {
        if (elapsed < GameTime) {
            GameTimeText->text = std::to_string(static_cast<int>(std::ceil(GameTime - elapsed)));
        } else {
            GameTimeText->text = "0";
            ENDPartido(false, false);
        }
    }
    // The streak bar.
    BarraOnlineSlider->setActive(MultiplicadorOnline > 1);
    const float goal = kBarStops.at(static_cast<std::size_t>(MultiplicadorOnline - 1));
    barValue_ += std::clamp(goal - barValue_, -Time::delta(), Time::delta());
    barraFill->fillAmount = barValue_;
}

void MultiplayerGameplayManager::onBackground(bool inBackground) {
    // Away, the rival went on alone.
    if (!inBackground) Disconnect();
}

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
    if (fase.Barrera) Wall::share->setWall(Shoot::share->_ball->object().position());
    keeper->setActive(fase.Portero);
    if (fase.Portero) GoalKeeperLevel::share->setLevel(DificultadPortero);
}

// The player's kicks.

void MultiplayerGameplayManager::PuntosMarcados(int points) {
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
    shootSended = true;
    UpdateUI();
}

void MultiplayerGameplayManager::EndTurn() {
    if (std::exchange(primerReset, false)) return;
    lvlManager->Req[2] += 1000;
    (turn == HOST ? HostDynamicParameters : GuestDynamicParameters).Turnos -= 1;
    puntosMarcadorAnotados = false;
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

// The touch relay: each point as a share of the screen's height, from its centre.

Vec2 MultiplayerGameplayManager::toRelayed(Vec2 point) const {
    const Vec2 screen = Screen::size();
    const float height = std::max(screen.y, 1.0F);
    return {(point.x - std::floor(screen.x / 2)) / height, (point.y - std::floor(screen.y / 2)) / height};
}

void MultiplayerGameplayManager::SendMouseBegin(Vec2 point) {
    if (bot) return;
    EmulationPending = true;
    const Vec2 relayed = toRelayed(point);
    send({"SendMouseBeginRPC", {double{relayed.x}, double{relayed.y}}});
}

void MultiplayerGameplayManager::SendMouseMove(Vec2 point) {
    if (bot) return;
    const Vec2 relayed = toRelayed(point);
    send({"SendMouseMoveRPC", {double{relayed.x}, double{relayed.y}}});
}

void MultiplayerGameplayManager::SendMouseEnd() {
    if (bot) return;
    EmulationPending = false;
    send({"SendMouseEndRPC"});
}

// The rival's kicks.

void MultiplayerGameplayManager::RivalPuntosMarcados(int points) {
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
    multiplicadorRivalOnline = 1;
    UpdateUI();
}

void MultiplayerGameplayManager::send(RemoteCall call) const {
    if (!bot) PhotonConnection::Send(std::move(call));
}

void MultiplayerGameplayManager::dropCall(const RemoteCall& call, const char* why) const {
    log::warning("Dropped the rival's call {}: {}", call.name, why);
}

void MultiplayerGameplayManager::onCall(const RemoteCall& call) {
    if (bot) return dropCall(call, "the computer is playing");
    const std::string& name = call.name;
    if (name == "LoadedScene") {
        if (!call.arguments.empty()) return dropCall(call, "malformed");
        // The answer to ours, or a second one.
        if (!_waitingForPlayer) return;
        return LoadedScene();
    }
    if (name == "SendRematch") {
        if (!call.arguments.empty()) return dropCall(call, "malformed");
        if (!gameHasEnded) return dropCall(call, "the match goes on");
        WinRivalQuiereRematch->setActive(true);
        DefeatRivalQuiereRematch->setActive(true);
        RivalDynamicParameters().QuiereRematch = true;
        if (MyDynamicParameters().QuiereRematch) ConfirmRematch();
        return;
    }
    if (_waitingForPlayer) return dropCall(call, "the match has not started");
    if (IsGameEnded()) return dropCall(call, "the match is over");

    if (name == "SendPuntosMarcados") {
        const auto arguments = call.as<std::int32_t>();
        if (!arguments) return dropCall(call, "malformed");
        const int points = std::get<0>(*arguments);
        if (points <= 0 || points > kMostPointsPerGoal) return dropCall(call, "no kick brings that");
        return RivalPuntosMarcados(points);
    }
    if (name == "SendShoot") return call.arguments.empty() ? RivalOneMoreShoot() : dropCall(call, "malformed");
    if (name == "SendMouseBeginRPC") return readTouch(call, true);
    if (name == "SendMouseMoveRPC") return readTouch(call, false);
    if (name == "SendMouseEndRPC") {
        // Both players kick at once, so the rival's swipe is never replayed here.
        return call.arguments.empty() ? void() : dropCall(call, "malformed");
    }
    dropCall(call, "unknown");
}

void MultiplayerGameplayManager::readTouch(const RemoteCall& call, bool begins) {
    const auto point = call.as<double, double>();
    if (!point) return dropCall(call, "malformed");
    const auto [x, y] = *point;
    // Half a screen's height up and down, and a wide screen's half across.
    if (std::abs(x) > 2 || std::abs(y) > 1) return dropCall(call, "off the screen");
    if (!begins && (mousePositions.empty() || std::ssize(mousePositions) >= kMostTouchPoints))
        return dropCall(call, "not in a swipe");
    if (begins) mousePositions.clear();
    const Vec2 screen = Screen::size();
    mousePositions.push_back({static_cast<float>(x) * screen.y + std::floor(screen.x / 2),
                              static_cast<float>(y) * screen.y + std::floor(screen.y / 2)});
}

// The end.

void MultiplayerGameplayManager::ENDPartido(bool forceWin, bool forceDefeat) {
    // Whatever ends the match, it is settled, and paid, once.
    if (gameHasEnded) return;
    const int mine = MyDynamicParameters().Puntos;
    const int theirs = RivalDynamicParameters().Puntos;
    const bool win = (mine > theirs || forceWin) && !forceDefeat;
    if (!win && mine >= theirs && !forceDefeat) {
        prorrogaText->setActive(true);
        UpdateUI();
        return;
    }
    gameHasEnded = true;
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
    analytics().logEvent(std::string{win ? "Win" : "Lose"} + "_Against_" + (bot ? "Bot" : "Player") +
                         (bot && easyMode ? "Easy" : "") + (bot && hardMode ? "Hard" : ""));
}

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
        after(animationEndSeconds + 2 + 4 * rng().value(), [this] {
            if (!ErrorDeConexionWarning->activeSelf()) OnRivalLeftRoom();
        });
    }
}

void MultiplayerGameplayManager::MeterDatosEquipos(bool win) const {
    const ResultPanel& panel = win ? afterGameWin : afterGameLose;
    const GameManager& game = gameManager();
    const auto fill = [&game](const TeamBlock& block, const PlayerParameters& profile, int points) {
        const TeamInfo& team = game.team(profile.TeamKey);
        block.name->text = localized(team.name);
        block.points->text = std::to_string(points);
        block.flag->sprite = team.bandera;
    };
    auto& self = const_cast<MultiplayerGameplayManager&>(*this);
    fill(panel.mine, MyParameters(), self.MyDynamicParameters().Puntos);
    fill(panel.rivals, RivalParameters(), self.RivalDynamicParameters().Puntos);
}

// Leaving, losing the rival, and playing again.

void MultiplayerGameplayManager::closeRematch(bool rivalRefused) {
    for (const Ref<Button>& button : {RematchButtonWin, RematchButtonDefeat}) {
        setImageColour(button, kWhite);
        button->interactable = false;
    }
    WinRivalQuiereRematch->setActive(false);
    DefeatRivalQuiereRematch->setActive(false);
    WinRivalNoQuiereRematch->setActive(rivalRefused);
    DefeatRivalNoQuiereRematch->setActive(rivalRefused);
}

void MultiplayerGameplayManager::OnRivalLeftRoom() {
    if (rivalGone_) return;
    rivalGone_ = true;
    closeRematch(true);
    if (!IsGameEnded()) ENDPartido(true, false);
}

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
    if (DataSaver::instance->coins < static_cast<float>(MundialOnlineHome::currentCup().CoinsCost)) {
        WarningNoCoins->setActive(true);
        return;
    }
    send({"SendRematch"});
    for (const Ref<Button>& button : {RematchButtonWin, RematchButtonDefeat}) {
        setImageColour(button, Color{0, 1, 1});
        button->interactable = false;
    }
    MyDynamicParameters().QuiereRematch = true;
    if (RivalDynamicParameters().QuiereRematch) ConfirmRematch();
}

void MultiplayerGameplayManager::ConfirmRematch() {
    if (std::exchange(leaving_, true)) return;
    BackButtonWin->interactable = BackButtonDefeat->interactable = false;
    (afterGameWin.root->activeSelf() ? AnimApostarAfterWin : AnimApostarAfterLose)->DoAnimacionCobrar();
    after(
        kRematchPause,
        [this] {
            MundialOnlineHome::ApostarAntesDeJugarOnline();
            lvlManager->Loader->LoadMyLevel(MundialOnlineHome::kMatchScene);
        },
        TimeBase::Real);
}

void MultiplayerGameplayManager::OnBackButton() {
    if (std::exchange(leaving_, true)) return;
    PhotonConnection::Instance()->CancelMatching();
    gameManager().juegoAbierto = false;
    MacroAdsManager::Instance->ShowInterstitialWithCallback(
        guarded(*this, [this] { lvlManager->Loader->LoadMyLevel("Home"); }));
}

void MultiplayerGameplayManager::OpenCoinsShop() const { TiendaMonedasButton->click(); }

// The score board.

void MultiplayerGameplayManager::UpdateUI() {
    const int mine = MyDynamicParameters().Puntos;
    const int theirs = RivalDynamicParameters().Puntos;
    pointsPlayer->text = std::to_string(mine);
    pointsRival->text = std::to_string(theirs);
    turnsPlayer->text = std::to_string(MyDynamicParameters().Tiros);
    turnsRival->text = std::to_string(RivalDynamicParameters().Tiros);
    GanandoLocal->sprite = mine > theirs ? GanandoSprite : mine < theirs ? PerdiendoSprite : EmpateSprite;
    GanandoVisit->sprite = mine < theirs ? GanandoSprite : mine > theirs ? PerdiendoSprite : EmpateSprite;

    const auto badge = [](Text& text, int streak) {
        text.text = "x" + std::to_string(streak);
        text.object().setActive(streak > 1);
    };
    badge(*Multiplicador, MultiplicadorOnline);
    UpdateBarraOnline();
    badge(*MultiplicadorRival, multiplicadorRivalOnline);
}

void MultiplayerGameplayManager::UpdateBarraOnline() const {
    const bool full = MultiplicadorOnline == kMaxStreak && !IsGameEnded();
    for (const Ref<Object>& each : ActiveSiBarraLlena) each->setActive(full);
    if (RayosBalon) RayosBalon->setActive(full);
    for (int at = 0; at < std::ssize(BarraX2X3X4); ++at)
        BarraX2X3X4.at(static_cast<std::size_t>(at))->color = MultiplicadorOnline == at + 2 ? kWhite : kGreyedOut;
}

void MultiplayerGameplayManager::MostrarComentario(Text& comment, int points) const {
    if (IsGameEnded()) return;
    comment.text = points == 0 ? localized("Online.Fail") : "+" + std::to_string(points);
    const int shade = points == 0 ? 0 : std::min(points / 100 + 1, 6);
    comment.colored(Gradient{kCommentColours.at(static_cast<std::size_t>(shade))});
    // Its holder plays it from the start.
    Object& holder = *comment.object().parent();
    holder.setActive(false);
    holder.setActive(true);
}

Routine MultiplayerGameplayManager::AnimZoomInOut(Ref<Text> score) {
    Object& item = score->object();
    item.setLocalScale(1);
    co_await nextFrame();
    while (item.localScale().x < 3) {
        co_await endOfFrame();
        item.setLocalScale(item.localScale() + Vec3{5, 5, 0} * Time::realDelta());
    }
    while (item.localScale().x > 1) {
        co_await endOfFrame();
        item.setLocalScale(item.localScale() - Vec3{5, 5, 0} * Time::realDelta());
    }
    item.setLocalScale(1);
}

void MultiplayerGameplayManager::Vestir(bool rival) const {
    const PlayerParameters& profile = rival ? RivalParameters() : MyParameters();
    const TeamInfo& team = gameManager().team(profile.TeamKey);
    const auto& premium = gameManager().equipacionPremium;
    const bool ownKit = profile.PremiumCloth <= 0 || profile.PremiumCloth >= std::ssize(premium);
    const EquipacionPremium& kit = ownKit ? EquipacionPremium{team.camiseta, team.pantalon, team.calcetines}
                                          : premium.at(static_cast<std::size_t>(profile.PremiumCloth));
    const auto& materials = rival ? rivalKit : playerKit;
    materials[0]->texture = kit.Camiseta;
    materials[1]->texture = kit.Pantalones;
    materials[2]->texture = kit.Calcetines;

    // The indices were bounded when the profile was read; an item with no picture keeps the figure's own.
    using Item = CustomizationManager::GearType;
    const auto put = [](const MaterialPtr& material, int type, int index) {
        if (!material) return;
        if (TexturePtr texture = ResourceLoader::GetGearTexture("WorldCup", type, index)) material->texture = texture;
    };
    const Gear& gear = rival ? rivalGear : playerGear;
    put(gear.boots, Item::BOOTS, profile.BotasUsing);
    put(gear.skin, Item::SKINS, profile.PielUsing);
    const bool smooth = isSpheroidalBall(profile.BallUsing);
    put(smooth ? gear.esfBall : gear.hexBall, Item::BALLS, profile.BallUsing);
    if (gear.hexModel) gear.hexModel->setActive(!smooth);
    if (gear.esfModel) gear.esfModel->setActive(smooth);
}

// The computer rival.

std::vector<int> MultiplayerGameplayManager::BotDraws(const MultiplayerFase& fase, int streak, bool easy, bool hard) {
    std::vector<int> draws = fase.Diana || fase.DianaMovil ? kBoardPoints : kFreeShotPoints;
    const auto misses = [&draws](int count) { draws.insert(draws.end(), static_cast<std::size_t>(count), 0); };
    const int hindrance = (hard ? 0 : 2) + (easy ? 2 : 0);
    if (fase.Barrera) misses(hindrance);
    if (fase.DianaMovil) misses(hindrance);
    if (easy) misses(2 * streak * streak / 3);
    if (hard && streak <= 2) draws.erase(std::ranges::find(draws, 0));
    return draws;
}

Routine MultiplayerGameplayManager::BotBehaviour() {
    co_await until([this] { return !WaitingForPlayer(); });
    int phase = 0;
    co_await realSeconds(rng().range(1.5F, 3.0F));
    while (!IsGameEnded()) {
        if (!device().isReachable()) {
            Disconnect();
        } else {
            const MultiplayerFase& fase = Fases.at(static_cast<std::size_t>(phase));
            const int streak = multiplicadorRivalOnline;
            std::vector<int> draws = BotDraws(fase, streak, easyMode, hardMode);
            int points = rng().pick(draws);
            if (fase.Aros && !easyMode) points *= rng().pick(kHoopFactors);
            if (points != 0) {
                RivalPuntosMarcados(points * streak);
                phase = (phase + 1) % static_cast<int>(Fases.size());
            } else {
                RivalOneMoreShoot();
            }
        }
        co_await realSeconds(rng().range(2.5F, 4.0F));
    }
}

} // namespace tc
