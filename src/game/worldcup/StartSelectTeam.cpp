/*
 * Runs the team picker, from the map through a continent's list to a confirmed team. `ShowComun`
 * resets the screen for both modes, and `onlineMode` later decides where an owned team and the
 * back button lead. Offline, an unpaid entry fee comes between the map and the first list.
 * `primeraVez` steers the rest: while it is set, the rows show no locks and the confirmation gives
 * the team away instead of selling it. The pop-ups carry no data of their own, so the chosen
 * continent and team wait in `continenteActual` and `keyEquipoSelect` until the player answers.
 */
#include "game/worldcup/StartSelectTeam.h"

#include "engine/animation/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/core/DataSaver.h"
#include "game/core/Localization.h"
#include "game/home/menus/AnimationCloser.h"
#include "game/home/menus/ClipHelpers.h"
#include "game/home/menus/TopBarControl.h"
#include "game/worldcup/GameManager.h"
#include "game/worldcup/offline/TournamentController.h"
#include "game/worldcup/online/MundialOnlineHome.h"
#include "platform/analytics/Analytics.h"
#include "platform/device/Preferences.h"

namespace tc {

namespace {

using Continentes = StartSelectTeam::Continentes;

constexpr float kPromptSize = 30;
constexpr float kContinentSize = 40;

// The four lists share out keys 0 to 31, each exactly once. A key missing here could not be picked
// on this screen.
std::vector<int> teamsOf(Continentes continent) {
    switch (continent) {
    case Continentes::Europa: return {0, 4, 5, 8, 11, 13, 14, 17, 19, 20, 22, 24, 27, 28};
    case Continentes::Asia: return {1, 7, 9, 23, 31};
    case Continentes::America: return {3, 10, 12, 16, 18, 21, 25, 30};
    case Continentes::Africa: return {2, 6, 15, 26, 29};
    }
    return {};
}

void close(const Object& popUp) { popUp.require<AnimationCloser>().CloseWindow(); }

std::string firstTeamQuestion(const std::string& team) {
    // Spanish also opens a question with a mark, which must stand before the team's name and so
    // cannot be part of the localized ending.
    const bool spanish = DataSaver::instance->GameLanguage == "Spanish";
    return (spanish ? "¿" : "") + team + localized("PopUp.PrimeraVez");
}

std::string purchaseQuestion(const std::string& team) {
    return localized("PopUp.ComprarSeleccion") + " " + team + " " + localized("PopUp.ComprarSeleccion2");
}

} // namespace

void TeamButton::show(int teamKey, bool owned, bool locked) {
    key = teamKey;
    label.show(key);
    // Strength 2 lights the first two stars and turns the others off, so a row can be shown again
    // with another team.
    for (int level = 1; const auto& star : stars) star->setActive(level++ <= gameManager().team(key).dificultadIA);
    ownedLook->setActive(owned);
    PanelBloqueo->setActive(locked);
}

const char* StartSelectTeam::titleOf(Continentes continent) {
    // The order must match the enum's, whose value is the index here.
    constexpr std::array kTitles{"Europa", "Asia.Oceania", "America", "Africa"};
    return kTitles.at(static_cast<std::size_t>(continent));
}

void StartSelectTeam::reportTeam(const char* what, int key) {
    analytics().logEvent("Team", {{what, gameManager().team(key).name}});
}

void StartSelectTeam::Show() {
    onlineMode = false;
    ShowComun();
    // This has to follow `ShowComun`, which hides the button for both modes.
    BotonComienzo->setActive(prefs().getInt(GameManager::kFeePaidKey) == 0);
    gameManager().Empezar();
}

void StartSelectTeam::back() { onlineMode ? onlineControl->leaving.raise() : tournamentControl->Atras(); }

void StartSelectTeam::ShowComun() {
    // Whoever has lost his teams to a damaged record gets a free one again.
    primeraVez = !prefs().has(GameManager::kCupKey) || gameManager().dataMundial.paisesComprados.empty();
    BotonComienzo->setActive(false);
    tournamentControl->botonCuadro->setActive(false);

    // A fade or a listing left from the last visit would go on lowering the alpha or adding rows
    // after the reset below.
    stopAllRoutines();
    object().setActive(true);
    for (const auto& group : {canvasGroup, mapaMundi, mascota}) {
        group->object().setActive(true);
        group->alpha = 1;
        group->blocksRaycasts = true;
    }
    onlineView->object().setActive(false);
    Background->sprite = BackgroundOffline;
    Background->color = kWhite.shaded(0.9F);
    SetInitialPos();
}

void StartSelectTeam::SetInitialPos() {
    // Clearing this makes the next `openContinent` play the animation from the map and fill the
    // list without a wait.
    equiposMostrados = false;
    DestroyBotones();
    object().require<Animation>().play("soloMapa");
    continentShown.raise(std::nullopt);
    continente->text = localized("Selecciona.Continente");
    continente->style.size = kPromptSize;
    titulo->object().setActive(false);
}

void StartSelectTeam::askFee(Continentes continent) {
    // Kept for `PagarTasasMundial`, which opens this continent once the fee is paid.
    continenteActual = continent;
    PopUpTasasMundial->setActive(true);
}

void StartSelectTeam::PagarTasasMundial() {
    DataSaver& player = *DataSaver::instance;
    // With 49 diamonds the shop button is clicked and nothing else changes, so the pop-up stays
    // open. Exactly 50 is enough.
    if (player.diamonds < kEntryFeeDiamonds) return TiendaDiamantesButton->click();

    prefs().setInt(GameManager::kFeePaidKey, 1);
    player.diamonds -= kEntryFeeDiamonds;
    player.SaveData();
    TopBarControl::UpdateTopBar(true);
    BotonComienzo->setActive(false);
    PopUpTasasMundial->require<ClosingPopUps>().ClosePopUp();
    openContinent(continenteActual);
}

void StartSelectTeam::openContinent(Continentes continent) {
    continenteActual = continent;
    object().require<Animation>().play(equiposMostrados ? "deEquiposAEquipos" : "pasarAEquipos");
    continentShown.raise(continent);
    // Choosing another continent during the swap delay drops the listing that is still waiting, so
    // only the latest choice fills the list.
    listing_.stop();
    listing_ = startRoutine(listTeams(continent));
}

Routine StartSelectTeam::listTeams(Continentes continent) {
    // The old rows must stay until they have slid away. Coming from the map there are none, so the
    // new ones are made at once.
    if (equiposMostrados) co_await seconds(kListSwapSeconds);
    DestroyBotones();
    titulo->object().setActive(true);
    titulo->text = localized("Selecciona.Equipo");
    continente->text = localized(titleOf(continent));
    continente->style.size = kContinentSize;

    for (const int key : teamsOf(continent)) PrepararBoton(key);
    // Fourteen teams make a height of 14 * 76 + 16 = 1080 units. The rows must exist by now, since
    // their number sets the height.
    scrollEquipos->content->setSizeDelta({0, kRowPitch * static_cast<float>(botones.size()) + kListPadding});
    scrollEquipos->setNormalizedPosition(1);
    equiposMostrados = true;
}

void StartSelectTeam::PrepararBoton(int key) {
    const GameManager& game = gameManager();
    Object& row = world().instantiate(game.team(key).nameAbreviado, botonEquipo, &scrollEquipos->content->object());
    // A row has three looks: owned, locked, or neither. During the first choice every row gets
    // neither, because any team can then be taken for free.
    const bool owned = !primeraVez && game.dataMundial.owns(key);
    botones.emplace_back(row.require<TeamButton>())->show(key, owned, !primeraVez && !owned);
    row.require<Button>().onClick(*this, &StartSelectTeam::EscogerEquipo, key);
}

void StartSelectTeam::DestroyBotones() {
    // The exchange empties `botones` before the loop starts, so the member never holds a row that
    // is being destroyed.
    for (const auto& button : std::exchange(botones, {})) {
        button->object().setActive(false);
        world().destroy(button->object());
    }
}

void StartSelectTeam::EscogerEquipo(int key) {
    // During the first choice every team goes to the confirmation. Afterwards only a team that is
    // not owned does, and an owned one goes straight on to the mode's next step.
    if (primeraVez || !gameManager().dataMundial.owns(key)) return askToConfirm(key);
    onlineMode ? warnOfOnlineTeam(key) : startWorldCup(key);
}

void StartSelectTeam::askToConfirm(int key) {
    keyEquipoSelect = key;
    const TeamInfo& team = gameManager().team(key);
    // Both questions take the same argument, so the flag picks the function and the localized name
    // is passed once.
    confirmationText->text = (primeraVez ? firstTeamQuestion : purchaseQuestion)(localized(team.name));
    confirmationFlag->sprite = team.bandera;
    freeYes->setActive(primeraVez);
    paidYes->setActive(!primeraVez);
    popUpSeguroCompra->setActive(true);
}

void StartSelectTeam::Si() { primeraVez ? takeFirstTeam() : buyTeam(); }

void StartSelectTeam::takeFirstTeam() {
    gameManager().dataMundial.paisesComprados.push_back(keyEquipoSelect);
    GameManager::SaveDataMundial();
    // Must be cleared before the list is opened again, because `PrepararBoton` reads it to lock
    // the teams that are now for sale.
    primeraVez = false;
    reportTeam("WorldCup_Team_FirstChoice", keyEquipoSelect);
    close(*popUpSeguroCompra);
    openContinent(continenteActual);
}

void StartSelectTeam::buyTeam() {
    DataSaver& player = *DataSaver::instance;
    if (player.coins < kTeamPriceCoins) return TiendaMonedasButton->click();

    player.coins -= kTeamPriceCoins;
    gameManager().dataMundial.paisesComprados.push_back(keyEquipoSelect);
    // A purchase changes one row only, so it is redrawn in place and the list keeps its scroll
    // position. The first free team changes every row's look, and therefore relists.
    for (const auto& button : botones) {
        if (button->key == keyEquipoSelect) button->show(keyEquipoSelect, true, false);
    }
    close(*popUpSeguroCompra);
    // The coins and the teams are kept in separate records, so a purchase needs both this save and
    // `SaveDataMundial`.
    player.SaveData();
    TopBarControl::UpdateTopBar(true);
    GameManager::SaveDataMundial();
    reportTeam("WorldCup_Team_Bought", keyEquipoSelect);
}

void StartSelectTeam::startWorldCup(int key) {
    gameManager().dataMundial.keyPlayer = key;
    tournamentControl->StartMundial();
    // A listing still waiting for its swap would otherwise fill the list again after
    // `DestroyBotones`, while the screen fades.
    listing_.stop();
    startRoutine(AnimDesaparecer());
    DestroyBotones();
    reportTeam("WorldCup_Team_Played", key);
}

Routine StartSelectTeam::AnimDesaparecer() {
    // Taps are blocked before the fade, so no second team can be chosen during it. At 2 per
    // second, a full alpha of 1 takes half a second.
    canvasGroup->blocksRaycasts = false;
    while ((canvasGroup->alpha -= kFadePerSecond * Time::delta()) > 0) co_await nextFrame();
    object().setActive(false);
}

} // namespace tc
