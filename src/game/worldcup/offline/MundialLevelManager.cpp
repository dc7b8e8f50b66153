/*
 * Runs a match as a chain of turn changes. awake prepares a new or stored match as if a kick had
 * just been taken, and each EndTurn then charges that kick, hands the ball over and saves. Once
 * the side to kick next has none left, ENDPartido opens a result window or grants extra kicks.
 * From a window, Continuar passes the score to the cup screen through GameManager, while
 * Reintentar pays to load the level afresh. leaving_ blocks further turns and second presses once
 * the match is on its way out.
 */
#include "game/worldcup/offline/MundialLevelManager.h"

#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/career/LevelManager.h"
#include "game/core/DataSaver.h"
#include "game/core/LevelLoader.h"
#include "game/core/Localization.h"
#include "game/home/ads/MacroAdsManager.h"
#include "game/home/menus/MainMenuSelect.h"
#include "game/home/menus/TopBarControl.h"
#include "game/home/wardrobe/RewardsDresser.h"
#include "game/shooting/ball/shootBall.h"
#include "game/shooting/keeper/GoalKeeperLevel.h"
#include "game/worldcup/GameManager.h"
#include "platform/analytics/Analytics.h"
#include "platform/device/Preferences.h"

namespace tc {

namespace {

constexpr float kComputerThinks = 0.5F;

/// In diamonds.
int SaberCuantoCuestaRestart() {
    // Indexed by the numeric value of the phase, so the prices must stay in the order of CupPhase.
    // A phase beyond the sixth value makes at() throw.
    constexpr std::array kByPhase{50, 75, 100, 125, 150, 50};
    return kByPhase.at(static_cast<std::size_t>(gameManager().dataMundial.phase()));
}

bool isSpheroidal(int ballIndex) { return ballIndex == 1 || ballIndex > 10; }

// The keeper's level is twice the team's strength: a strength of 4 gives level 8.
void putInGoal(int key) { GoalKeeperLevel::share->setLevel(2 * gameManager().team(key).dificultadIA); }

} // namespace

void MundialLevelManager::Side::show(int key, int score) const {
    team.show(key);
    points->text = std::to_string(score);
}

void MundialLevelManager::awake() {
    GameManager& game = gameManager();
    prefs().setInt(GameManager::kFeePaidKey, 0);
    MainMenuSelect::LastModePlayedWasMundialOffline = true;
    game.juegoAbierto = true;
    game.setNationalKit(game.dataMundial.keyPlayer);
    LevelManager::setTemporizador(false);

    if (prefs().has(GameManager::kMatchKey) && givenUp(game.dataTemp)) {
        // Given up before the game was closed: the defeat goes straight to the cup, as it would have then.
        game.afterMatch = true;
        game.puntosPlayer = game.dataTemp.puntuacionPlayer;
        game.puntosRival = game.dataTemp.puntuacionRival;
        leaving_ = true;
        // leaving_ is already set, so a turn change that comes before the level loads does
        // nothing.
        after(0, [this] { loader->LoadMyLevel("Home"); });
    } else if (prefs().has(GameManager::kMatchKey)) {
        resume();
    } else {
        // As though the computer were just kicking, so that the first change of turn hands the ball to the player.
        game.dataTemp = {};
        // With five kicks each this starts at 5 and 6. The first EndTurn takes the extra one from
        // the computer, and the player begins at 5 : 5.
        numeroTurnosPlayer = game.numeroTurnos;
        numeroTurnosRival = game.numeroTurnos + 1;
        turno = turn::ia;
    }
    // Has to follow resume(), which restores the rival of a stored match.
    iaGear.boots = game.team(game.rival).botas;
    if (!rivalSkins.empty()) iaGear.skin = rng().pick(rivalSkins);
    // Even a match that is resumed into its result shows the player's kicker behind the window.
    const EquipacionPremium& kit = game.wornKit();
    dress(kit.Camiseta, kit.Pantalones, kit.Calcetines, myGear);
    UpdateMarcador();
    showKicksLeft();
    TopBarControl::UpdateTopBar(true);
}

void MundialLevelManager::resume() {
    GameManager& game = gameManager();
    const DatosTemporalesPartido& stored = game.dataTemp;
    playerPoints = stored.puntuacionPlayer;
    rivalPoints = stored.puntuacionRival;
    numeroTurnosPlayer = stored.tirosPlayer;
    numeroTurnosRival = stored.tirosRival;
    game.rival = stored.rival;
    prorrogaText->setActive(stored.prorroga);
    // PlayButton sets this on the usual way into a match. A resumed match sets it here, because
    // the cup screen applies a result only when it finds the flag.
    game.afterMatch = true;
    game.numeroTurnos = kKicksPerMatch;

    // Whoever kicked last gets that kick back, for the first change of turn to take again.
    turno = numeroTurnosPlayer < numeroTurnosRival ? turn::player : turn::ia;
    // Stored counts of 4 and 5 mean that the player kicked last, so he goes back to 5 and the next
    // EndTurn passes the ball to the computer at 4 : 5. Equal counts mean that the computer kicked
    // last. A finished match, stored at 0 : 0, becomes 0 : 1 and runs into ENDPartido again.
    ++(turno == turn::player ? numeroTurnosPlayer : numeroTurnosRival);
}

void MundialLevelManager::EndTurn() {
    // A given-up match is on its way home, and plays no turn on the way.
    if (IsEnded() || leaving_) return;
    for (const auto& effect : testEffects) effect->setActive(false);

    const bool toPlayer = turno == turn::ia;
    turno = toPlayer ? turn::player : turn::ia;
    --(toPlayer ? numeroTurnosRival : numeroTurnosPlayer);
    // The keeper belongs to the side that is not kicking.
    putInGoal(toPlayer ? gameManager().rival : gameManager().dataMundial.keyPlayer);

    // Tests the side that is to kick next, not the one that just did. After the player's last kick
    // the counts are 0 and 1, so the computer still gets its reply; only at 0 and 0 is the match
    // decided.
    if ((toPlayer ? numeroTurnosPlayer : numeroTurnosRival) <= 0) ENDPartido();
    if (IsEnded()) {
        superShotControl->setActive(false);
        pauseButton->interactable = false;
    } else {
        toPlayer ? setUpPlayersKick() : setUpComputersKick();
    }
    showKicksLeft();
    // Saved last, so that the record includes a lost result or the extra kicks that ENDPartido has
    // just granted.
    save();
}

// The result windows themselves are the record of the end: hiding one would let the turns go on.
bool MundialLevelManager::IsEnded() const {
    return afterGameWin.root->activeSelf() || afterGameLose.root->activeSelf();
}

void MundialLevelManager::setUpPlayersKick() {
    superShotControl->setActive(DataSaver::instance->superShots > 0);
    const EquipacionPremium& kit = gameManager().wornKit();
    dress(kit.Camiseta, kit.Pantalones, kit.Calcetines, myGear);
    yourTurn->play();
    if (dresser) dresser->EnableRewards(false);
}

void MundialLevelManager::setUpComputersKick() {
    superShotControl->setActive(false);
    const TeamInfo& team = gameManager().team(gameManager().rival);
    dress(team.camiseta, team.pantalon, team.calcetines, iaGear);
    after(kComputerThinks, [this] { ia->arm(); });
    opponentTurn->play();
    // The computer's kicker is the same figure, and wears none of the player's cosmetics.
    if (dresser) dresser->DisableRewards(false);
}

void MundialLevelManager::dress(const TexturePtr& shirt, const TexturePtr& shorts, const TexturePtr& socks,
                                const Gear& gear) const {
    camiseta->texture = shirt;
    pantalon->texture = shorts;
    calcetines->texture = socks;
    botas->texture = gear.boots;
    piel->texture = gear.skin;

    // The two ball models have a material each, and only the one on show gets the new texture.
    const bool spheroidal = isSpheroidal(gear.ballIndex);
    sphereBall->setActive(spheroidal);
    hexBall->setActive(!spheroidal);
    (spheroidal ? usingEsf : usingHex)->texture = gear.ball;
}

void MundialLevelManager::UpdateMarcador() {
    boardPlayer.show(gameManager().dataMundial.keyPlayer, playerPoints);
    boardRival.show(gameManager().rival, rivalPoints);
}

void MundialLevelManager::showKicksLeft() const {
    turnsPlayer->text = std::to_string(numeroTurnosPlayer);
    turnsRival->text = std::to_string(numeroTurnosRival);
}

// Replaces the whole record, so a field that resume() needs must be listed here. The kick counts
// are stored after the last kick was charged, which is how resume() tells who took it.
void MundialLevelManager::save() const {
    gameManager().dataTemp = {.seHaIdoDespuesDePerder = afterGameLose.root->activeSelf(),
                              .puntuacionPlayer = playerPoints,
                              .puntuacionRival = rivalPoints,
                              .tirosPlayer = numeroTurnosPlayer,
                              .tirosRival = numeroTurnosRival,
                              .rival = gameManager().rival,
                              .prorroga = prorrogaText->activeSelf()};
    GameManager::SaveTemporalData();
}

// At 3 : 2 the player wins. At 2 : 2 a group match ends in the losing window under the title for a
// draw, while a knockout match goes on.
void MundialLevelManager::ENDPartido() {
    if (playerPoints > rivalPoints) return MeterDatosEquipos(afterGameWin);

    const bool level = playerPoints == rivalPoints;
    if (level && !gameManager().dataMundial.liguilla) {
        prorrogaText->setActive(true);
        // No window opens, so EndTurn goes on to set up the player's kick. If the score is level
        // again after one kick each, the counts are back at 0 and this repeats.
        numeroTurnosPlayer = numeroTurnosRival = 1;
        return;
    }
    replayPrice->text = std::to_string(SaberCuantoCuestaRestart());
    afterGameLose.title->text = localized(level ? "Mundial.Empate" : "Mundial.Derrota");
    MeterDatosEquipos(afterGameLose);
}

void MundialLevelManager::MeterDatosEquipos(const ResultWindow& window) const {
    AudioToStopAtEnd->stop();
    window.player.show(gameManager().dataMundial.keyPlayer, playerPoints);
    window.rival.show(gameManager().rival, rivalPoints);
    window.root->setActive(true);
}

void MundialLevelManager::Continuar() {
    // Set before the advert is requested, so a second press cannot ask for another or load the
    // level twice.
    if (std::exchange(leaving_, true)) return;
    gameManager().puntosPlayer = playerPoints;
    gameManager().puntosRival = rivalPoints;
    // The stored match stays until the cup screen has applied it: closed before that, the game reopens this result.
    MacroAdsManager::Instance->ShowInterstitialWithCallback(guarded(*this, [this] { loader->LoadMyLevel("Home"); }));
}

void MundialLevelManager::Reintentar() {
    if (leaving_) return;
    const int diamantesRestart = SaberCuantoCuestaRestart();
    DataSaver& player = *DataSaver::instance;
    // With 60 diamonds and a price of 75 this opens the shop instead. leaving_ is still false, so
    // the button works again after a purchase.
    if (player.diamonds < static_cast<float>(diamantesRestart)) return botonTiendaDiamantes->click();

    leaving_ = true;
    player.diamonds -= static_cast<float>(diamantesRestart);
    TopBarControl::UpdateTopBar(true);
    // Must go before the level loads, or awake would pick up the lost match instead of starting a
    // new one.
    prefs().remove(GameManager::kMatchKey);
    loader->LoadMyLevel("LevelMundial");
    analytics().logEvent("WorldCup_Match_Retry", {{"Round_Lose", analyticsName(gameManager().dataMundial.phase())},
                                                  {"Diamonds_Spent", diamantesRestart}});
}

} // namespace tc
