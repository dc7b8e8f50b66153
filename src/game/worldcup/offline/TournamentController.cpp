#include "game/worldcup/offline/TournamentController.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "game/core/DataSaver.h"
#include "game/core/LevelLoader.h"
#include "game/worldcup/GameManager.h"
#include "game/worldcup/StartSelectTeam.h"
#include "game/worldcup/offline/GroupStage.h"
#include "game/worldcup/offline/Knockout.h"
#include "game/worldcup/offline/LoadingScreenStadiumInfo.h"
#include "platform/analytics/Analytics.h"
#include "platform/device/Preferences.h"

namespace tc {

namespace {

DataMundial& cup() { return gameManager().dataMundial; }

MatchScore lastScore() { return {gameManager().puntosPlayer, gameManager().puntosRival}; }

void reportEnd(const char* round) { analytics().logEvent("WorldCup", {{"Round_eliminted", round}}); }

} // namespace

void TournamentController::Show() {
    object().setActive(true);
    showOnly(CupPhase::None);
    const bool backFromMatch = std::exchange(gameManager().afterMatch, false);
    if (!prefs().has(GameManager::kCupKey)) return panelSelectTeam->Show();

    GameManager::LoadDataMundial();
    if (!cup().mundialEmpezado) {
        panelSelectTeam->Show();
    } else if (backFromMatch) {
        applyMatch();
    } else if (cup().finish) {
        reopenChest();
    } else {
        showCurrentPhase();
    }
    DataSaver::instance->SaveData();
}

void TournamentController::start() {
    // The tables were drawn for a 16:9 screen, and the pager fits them to this one.
    constexpr float kReferenceRatio = 16.0F / 9;
    const Vec2 screen = Screen::size();
    log::info("Reference: {}", kReferenceRatio);
    log::info("Target: {}", screen.x > 0 ? screen.y / screen.x : 0);
}

void TournamentController::onDisable() { popUpGanador->setActive(false); }

void TournamentController::StartMundial() {
    startTournament(cup());
    GameManager::SaveDataMundial();
    // Left by a chest whose cup was closed just before the game was.
    prefs().remove(GameManager::kChestKey);
    currentRewards = -1;
    showCurrentPhase();
    popUpMundialNuevo->setActive(true);
}

void TournamentController::PlayButton() {
    // A won final is never played again, not even when the chest was left unopened.
    if (cup().finish) return;
    if (cup().phase() == CupPhase::Groups && cup().jornada > kMatchdays) return NextMundialPhase();
    const std::optional<int> rival = nextRival(cup());
    if (!rival) return;
    if (cup().liguilla) {
        tournamentState = 0;
    } else {
        log::info("TournamentState{}", tournamentState);
    }

    SetStadiumAndDate();
    stadium->PonerDatos();
    GameManager& game = gameManager();
    game.afterMatch = true;
    game.numeroTurnos = cup().liguilla ? kKicksPerMatch : turnoEnPartido;
    game.rival = *rival;
    loader->LoadMyLevel("LevelMundial");
}

void TournamentController::SetStadiumAndDate() {
    const int match = cup().liguilla ? matchSlot(cup().keyPlayer, cup().jornada) : playersEntry(cup());
    gameManager().SetFechaYEstadioPartidoMundial(match);
}

void TournamentController::NextMundialPhase() {
    cup().setPhase(CupPhase::RoundOf16);
    GameManager::SaveDataMundial();
    Show();
}

void TournamentController::applyMatch() {
    switch (cup().phase()) {
    case CupPhase::Groups: AdDatosPartido(); break;
    case CupPhase::Final: SaberSiHaGanado(); break;
    default: settleKnockoutRound(); break;
    }
    GameManager::SaveDataMundial();
    // Only now that the cup holds the result may the match itself be forgotten.
    prefs().remove(GameManager::kMatchKey);
    chestBloqueador->setEnabled(false);
}

void TournamentController::AdDatosPartido() {
    playMatchday(cup(), cup().jornada++, lastScore(), rng());
    showCurrentPhase();
    if (cup().jornada > kMatchdays) CheckIfClasificado();
}

void TournamentController::CheckIfClasificado() {
    if (!qualifies(cup(), cup().keyPlayer)) return eliminate(CupPhase::Groups);
    DeterminarOctavos(cup());
    log::info("TABLA FINAL HECHA");
    popUpClasificado->setActive(true);
}

void TournamentController::settleKnockoutRound() {
    const bool lost = lastScore().first < lastScore().second;
    if (lost) eliminate(cup().phase());
    settleRound(cup(), gameManager().equiposMundial, !lost, rng());
    showCurrentPhase();
}

void TournamentController::SaberSiHaGanado() {
    showCurrentPhase();
    ShowCuadroEliminatorias();
    if (lastScore().first <= lastScore().second) return eliminate(CupPhase::Final);
    // Stored with the result: if the game is closed now, it reopens on the chest, not on the final.
    cup().finish = true;
    PrepareNextRewardsPanel();
    popUpGanador->setActive(true);
    reportEnd("Winner");
}

void TournamentController::reopenChest() {
    takeUpChest();
    if (chestPaidOut()) {
        // Paid out just before the game was closed, with only the cup still to close.
        closeCup();
        prefs().remove(GameManager::kChestKey);
        return panelSelectTeam->Show();
    }
    // The same bundle, from its first currency that was not paid.
    showCurrentPhase();
    PrepareNextRewardsPanel();
    popUpGanador->setActive(true);
}

void TournamentController::eliminate(CupPhase phase) {
    cup().mundialEmpezado = false;
    popUpEliminado->setActive(true);
    reportEnd(analyticsName(phase));
}

void TournamentController::closeCup() {
    ResetGroupData(cup());
    log::info("HE PASADO POR EL RESET DATA");
    tournamentState = -1;
    cup().jornada = 0;
    cup().setPhase(CupPhase::None);
    cup().mundialEmpezado = false;
    GameManager::SaveDataMundial();
}

void TournamentController::CancelButton() {
    closeCup();
    popUpEliminado->setActive(false);
    // The tables on show belong to a World Cup that is no more.
    showOnly(CupPhase::None);
    Atras();
}

void TournamentController::Atras() const { leaving.raise(); }

} // namespace tc
