// The picker's online side: fixing the team for a season, and the view of that team which then takes the map's place.
#include "engine/animation/Animation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/backend/PlayfabLogger.h"
#include "game/core/Localization.h"
#include "game/home/menus/AnimationCloser.h"
#include "game/worldcup/GameManager.h"
#include "game/worldcup/StartSelectTeam.h"
#include "game/worldcup/online/MundialOnlineHome.h"
#include "game/worldcup/online/PlayfabScores.h"
#include "platform/backend/Backend.h"
#include "platform/device/Device.h"

#include <fmt/core.h>

#include <algorithm>

namespace tc {

void StartSelectTeam::ShowForOnline() {
    onlineMode = true;
    ShowComun();
    // A new season starts the teams over, and the player picks one again.
    const bool teamChosen = !PlayfabLogger::Instance || PlayfabLogger::Instance->TeamChosen;
    // Returning here leaves the map that `ShowComun` has set up. Without a logger the team counts
    // as chosen, and the stored key alone decides. The key check also protects `ShowOnlineView`,
    // whose team lookup throws for a key outside the table.
    if (!teamChosen || !isTeamKey(gameManager().dataMundial.keyPlayerOnline)) return;

    mapaMundi->object().setActive(false);
    mascota->object().setActive(false);
    startRoutine(ShowOnlineView());
}

void StartSelectTeam::warnOfOnlineTeam(int key) {
    // Only remembered for now: the cup's online team changes once the warning is accepted and the
    // connection is there.
    keyEquipoSelect = key;
    warningLabel.show(key);
    PopUpAlertaPaisOnline->setActive(true);
}

void StartSelectTeam::AlertaPaisOnlineAccepted() {
    PopUpAlertaPaisOnline->require<AnimationCloser>().CloseWindow();
    ChangeToOnlineView();
}

void StartSelectTeam::ChangeToOnlineView() {
    // The season's statistics hear of the team at once, so the backend must be there to hear it.
    const bool logged = PlayfabLogger::Instance && PlayfabLogger::Instance->IsUserLogged();
    // Both checks come before any change, so a failed attempt leaves the stored online team as it
    // was.
    if (!device().isReachable() || !logged) return onlineControl->popUpErrorConexion->setActive(true);

    // The key must be set before `ShowOnlineView` starts, since that routine reads the team from
    // the cup and not from `keyEquipoSelect`.
    gameManager().dataMundial.keyPlayerOnline = keyEquipoSelect;
    GameManager::SaveDataMundial();
    PlayfabScores::SelectedCoutryToPlayfab();
    reportTeam("WorldCup_Online_Team_Played", keyEquipoSelect);
    // A listing that is still waiting would otherwise add rows while the list slides away.
    listing_.stop();
    // This fade and the one in `ShowOnlineView` run side by side at the same speed, so the map
    // gives way to the team within about half a second.
    startRoutine(HideMapaMundi());
    object().require<Animation>().play("deEquiposANada");
    startRoutine(ShowOnlineView());
}

Routine StartSelectTeam::HideMapaMundi() {
    mapaMundi->blocksRaycasts = false;
    while ((mapaMundi->alpha -= kFadePerSecond * Time::delta()) > 0) co_await endOfFrame();
    mapaMundi->object().setActive(false);
    // The rows go last, because the list is still sliding out while the map fades.
    DestroyBotones();
}

Routine StartSelectTeam::ShowOnlineView() {
    GameManager& game = gameManager();
    const TeamInfo& team = game.team(game.dataMundial.keyPlayerOnline);
    Background->sprite = BackgroundOnline;
    Background->object().require<Animation>().play();
    titulo->object().setActive(false);
    onlineViewFlag->sprite = team.bandera;
    if (BanderaVestuario) BanderaVestuario->sprite = team.bandera;
    continente->text = localized(team.name);

    // Entry 0 has to hold this team's kit before `wornKit` is asked, or a player without a premium
    // kit would see the previous nation's clothes.
    game.setNationalKit(team.key);
    CamisetaOnline->texture = game.wornKit().Camiseta;
    PantalonesOnline->texture = game.wornKit().Pantalones;
    CalcetinesOnline->texture = game.wornKit().Calcetines;

    // Made transparent before it is activated, so that the view does not flash up at full strength
    // before its fade.
    onlineView->alpha = 0;
    onlineView->object().setActive(true);
    ShowPlayfabElements();
    while (onlineView->alpha < 1) {
        co_await endOfFrame();
        onlineView->alpha = std::min(onlineView->alpha + kFadePerSecond * Time::delta(), 1.0F);
    }
}

void StartSelectTeam::ShowPlayfabElements() {
    // Stopping the earlier routine keeps a single one waiting for the login, however often the
    // view is refreshed.
    showingSeason_.stop();
    showingSeason_ = startRoutine(showSeason());
}

Routine StartSelectTeam::showSeason() {
    // Placeholders fill the view first, because the wait below has no time limit. Without a login
    // they simply stay.
    RegalitoOnline->setActive(false);
    OnlinePointsFill->fillAmount = 0;
    const int threshold = PlayfabScores::GetPuntosParaSiguientePremio();
    OnlinePointsText->text = threshold > 0 ? fmt::format("?? / {}", threshold) : "??";
    OnlineNickSingleText->text = "Nick...";
    OnlinePointsSingleText->text = localized("Word.Points") + "\n??";
    // The points come with the login.
    co_await until([] { return PlayfabLogger::Instance && PlayfabLogger::Instance->IsUserLogged(); });

    OnlineNickSingleText->text = PlayfabLogger::Instance->GetUserNick();
    PlayfabScores::GetPointsOnceAfterLogin();
    const int points = PlayfabScores::CurrentScore;
    // Asked again after the login instead of reusing `threshold`, which was read before the wait.
    const int next = PlayfabScores::GetPuntosParaSiguientePremio();
    OnlinePointsSingleText->text = fmt::format("{}\n{}", localized("Word.Points"), points);
    RegalitoOnline->setActive(next > 0);
    if (next <= 0) {
        // The season has no gift left to fill the bar towards.
        OnlinePointsText->text = std::to_string(points);
        co_return;
    }
    // 150 points towards a gift at 200 fill 0.75 of the bar, and 250 points are held at 1. The
    // return above guarantees a divisor over 0, and the casts prevent an integer division.
    OnlinePointsFill->fillAmount = std::clamp(static_cast<float>(points) / static_cast<float>(next), 0.0F, 1.0F);
    OnlinePointsText->text = fmt::format("{} / {}", points, next);
    // A gift that can be claimed calls for attention.
    if (auto* wiggle = RegalitoOnline->get<Animation>(); wiggle && points >= next) wiggle->play();
}

} // namespace tc
