/*
 * Runs the search for an online rival, from the choice of a cup to the loading of the match, along
 * with the gift and team change windows. StartBusqueda checks the connection and the coins before
 * it turns to the room layer, whose reports come back through the public methods. A host's data, a
 * guest's data and the computer rival all lead to StartNow, which lets one start through per
 * search. From then on starting_ blocks cancelling, and only then is the fee taken. The profiles,
 * the spots and the bot flag reach the match through static members of MultiplayerGameplayManager.
 */
#include "game/worldcup/online/MundialOnlineHome.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/backend/PlayfabLogger.h"
#include "game/core/DataSaver.h"
#include "game/core/LevelLoader.h"
#include "game/core/Localization.h"
#include "game/home/ads/VideoAds.h"
#include "game/home/economy/AnimacionCobrar.h"
#include "game/home/menus/TopBarControl.h"
#include "game/worldcup/GameManager.h"
#include "game/worldcup/StartSelectTeam.h"
#include "game/worldcup/online/FlagsChanger.h"
#include "game/worldcup/online/MultiplayerGameplayManager.h"
#include "game/worldcup/online/PhotonConnection.h"
#include "game/worldcup/online/PlayfabScores.h"
#include "platform/device/Device.h"
#include "platform/device/Preferences.h"

#include <fmt/core.h>

namespace tc {

// Takes the fee without looking at the balance, so the caller has to check it first, as
// StartBusqueda does.
void MundialOnlineHome::ApostarAntesDeJugarOnline() {
    DataSaver& player = *DataSaver::instance;
    player.coins -= static_cast<float>(currentCup().CoinsCost);
    player.SaveData();
    TopBarControl::UpdateTopBar(true);
}

std::string MundialOnlineHome::RewardToString(const CurrencyRewards& reward) {
    const std::array<std::pair<int, const char*>, 4> parts{{{reward.Hearts, "Shop.Lives"},
                                                            {reward.Coins, "Shop.Coins"},
                                                            {reward.Diamonds, "Shop.Diamonds"},
                                                            {reward.Fireballs, "Shop.Fireballs"}}};
    std::string text;
    for (const auto& [amount, name] : parts) {
        // Parts of zero are left out, and the plus sign goes before each part but the first one
        // written. With 10 hearts, no coins and 5 diamonds, the text has two parts and one plus.
        // If all are zero it is empty.
        if (amount > 0) text += fmt::format("{}{} {}", text.empty() ? "" : " + ", amount, localized(name));
    }
    return text;
}

void MundialOnlineHome::awake() {
    const auto& gifts = PlayfabScores::PremiosPorPuntos;
    std::string info;
    for (std::size_t at = 0; at < gifts.size(); ++at) {
        if (at > 0) info += "\n\n";
        // Gifts and point marks are paired by index, so kGiftPoints needs an entry for each gift,
        // or at() throws.
        info += fmt::format("{} {}:\n{}", PlayfabScores::kGiftPoints.at(at), localized("Word.Points"),
                            RewardToString(gifts.at(at)));
        if (at == 0) info += " + " + localized("PointsRewards.Info");
    }
    PopUpRegalitosInfoText->text = info;
}

void MundialOnlineHome::OnRegalitoPressed() {
    const int needed = PlayfabScores::GetPuntosParaSiguientePremio();
    if (needed < 0) return;
    PlayfabScores::GetPointsOnceAfterLogin();
    const CurrencyRewards* gift = PlayfabScores::ClaimGift();
    // With no gift to claim, the window that awake filled explains what the gifts are.
    if (!gift) return PopUpRegalitosInfo->setActive(true);

    std::string text = localized("PointsRewards.Reward") + "\n\n" + RewardToString(*gift);
    // The same addition that awake puts after the first gift in its list.
    if (PlayfabScores::PremiosDadosEnEstaTemporada == 1) text += " + " + localized("PointsRewards.Info");
    PopUpRegalitoText->text = text;
    PopUpRegalito->setActive(true);
    panelSelectTeam->ShowPlayfabElements();
}

void MundialOnlineHome::Show() {
    object().setActive(true);
    if (prefs().has(GameManager::kCupKey)) GameManager::LoadDataMundial();
    panelSelectTeam->ShowForOnline();
}

void MundialOnlineHome::OnChangeTeamAccepted() const {
    DataSaver& player = *DataSaver::instance;
    // Too few diamonds lead to the shop, and neither the team nor the balance changes.
    if (player.diamonds < kTeamChangeDiamonds) return TiendaDiamantesButton->click();

    player.diamonds -= kTeamChangeDiamonds;
    TopBarControl::UpdateTopBar(true);
    ButtonAtrasDesdeMundialOnline->click();
    // No team has a negative key, so -1 leaves the player without an online team.
    gameManager().dataMundial.keyPlayerOnline = -1;
    GameManager::SaveDataMundial();
    player.SaveData();
    PopUpCambiarEquipoOnline->setActive(false);
}

void MundialOnlineHome::MostrarTiendaMonedas() const { panelSelectTeam->TiendaMonedasButton->click(); }

void MundialOnlineHome::StartBusqueda(int cup) {
    if (!device().isReachable()) return popUpErrorConexion->setActive(true);
    if (const float coins = DataSaver::instance->coins; coins < static_cast<float>(Cups.at(cup).CoinsCost)) {
        // A player short of the fee is offered the video while he has fewer coins than
        // kFixedCoins, and the coin shop otherwise.
        return coins < VideoAds::kFixedCoins ? PopUpVideoForCoins->setActive(true) : MostrarTiendaMonedas();
    }

    // Set before the search begins, because the fee is later read through currentCup().
    CurrentCup = cup;
    starting_ = false;
    // Clears what an earlier room may have left, so that it cannot end the coming match.
    MultiplayerGameplayManager::pendingEnding = MultiplayerGameplayManager::Ending::None;
    copasParent->setActive(false);
    searchStatus->text = localized("Busqueda.Body");
    cancelButton->setActive(true);
    popUpBusquedaContrincante->setActive(true);

    PhotonConnection& connection = *PhotonConnection::Instance();
    if (PhotonConnection::connected() && !PhotonConnection::inRoom()) return connection.JoinFirstRoomAvailable();
    if (PhotonConnection::inRoom()) connection.CancelMatching();
    // Has to be set before Connect, since ConnectedSuccesfully ignores a connection that comes
    // without it.
    connection.FindingRoom = true;
    connection.Connect();
}

void MundialOnlineHome::ConnectedSuccesfully() {
    PhotonConnection& connection = *PhotonConnection::Instance();
    if (!connection.FindingRoom) return;
    connection.JoinFirstRoomAvailable();
    connection.FindingRoom = false;
    // Ends an earlier wait, so that two countdowns never run for one search.
    waiting_.stop();
    waiting_ = startRoutine(WaitOrBot());
}

Routine MundialOnlineHome::WaitOrBot() {
    // Whole seconds from 10 to 14; the + 1 brings the longest wait into the draw.
    co_await seconds(static_cast<float>(rng().range(kShortestWait, kLongestWait + 1)));
    if (!PhotonConnection::inRoom()) {
        log::info("The search found no room to wait in");
        co_return;
    }
    // The room is closed before it is counted. The other way round, a guest could enter between
    // the count and the switch to the computer.
    PhotonConnection::CloseRoom();
    // A guest who came in at the last moment stays.
    if (PhotonConnection::roomIsFull()) co_return;
    PhotonConnection::PlayAlone();
    makeComputerRival();
    StartNow();
}

void MundialOnlineHome::makeComputerRival() {
    MultiplayerGameplayManager::bot = true;
    const int own = gameManager().dataMundial.keyPlayerOnline;
    // Starting from the player's own team makes the loop draw at least once, and it draws again
    // until the teams differ.
    int rival = own;
    while (rival == own) rival = rng().range(0, kTeamCount);

    // The player sits as host here, and the computer takes the guest's profile.
    MultiplayerGameplayManager::HostParameters = localProfile();
    // About half of the computer rivals keep ball and boots at 0; the others draw them and may
    // still get 0. The skin is drawn either way.
    const bool geared = rng().value() > 0.5F;
    MultiplayerGameplayManager::GuestParameters = {.TeamKey = rival,
                                                   .PlayerNick = PlayfabLogger::GetRandomGuestNick(),
                                                   .Reward = {},
                                                   .PremiumCloth = 0,
                                                   .VictoryAnim = 0,
                                                   .BallUsing = geared ? rng().range(0, 5) : 0,
                                                   .BotasUsing = geared ? rng().range(0, 5) : 0,
                                                   .PielUsing = rng().range(0, 15)};
    MultiplayerGameplayManager::Posiciones = PhotonConnection::dealSpots();
    MyFlagsChanger->Stop(rival, MultiplayerGameplayManager::GuestParameters.PlayerNick);
}

void MundialOnlineHome::ImGoingToStart(bool bot) {
    if (bot) return;
    // Stops the countdown, so the computer cannot take a seat that a human has filled. The flag is
    // cleared too, as it may still be set from an earlier match.
    waiting_.stop();
    MultiplayerGameplayManager::bot = false;
}

void MundialOnlineHome::HostSentData() {
    const PlayerParameters& host = MultiplayerGameplayManager::HostParameters;
    MyFlagsChanger->Stop(host.TeamKey, host.PlayerNick);
    StartNow();
}

void MundialOnlineHome::GuestLoggedToYourRoomAndSentData() {
    ImGoingToStart(false);
    const PlayerParameters& guest = MultiplayerGameplayManager::GuestParameters;
    MyFlagsChanger->Stop(guest.TeamKey, guest.PlayerNick);
    StartNow();
}

void MundialOnlineHome::StartNow() {
    // The first call finds false and goes on; a later one finds true and returns, so the fee is
    // not taken twice for one search.
    if (std::exchange(starting_, true)) return;
    cancelButton->setActive(false);
    animApostar->DoAnimacionCobrar();
    startRoutine(StartDelayed());
}

Routine MundialOnlineHome::StartDelayed() {
    co_await seconds(kStartDelay);
    // Paid only here, so a search that is cancelled or fails before a rival is found costs
    // nothing.
    ApostarAntesDeJugarOnline();
    loader->LoadMyLevel(kMatchScene);
}

void MundialOnlineHome::ConnectFailed() {
    // Once a rival is found, a lost connection no longer closes the search window or stops the
    // start.
    if (starting_) return;
    popUpBusquedaContrincante->setActive(false);
    popUpErrorConexion->setActive(true);
    CancelarBusqueda();
}

void MundialOnlineHome::CancelarBusqueda() {
    if (starting_) return;
    // Without this the countdown would run on after the player had called the search off.
    waiting_.stop();
    PhotonConnection& connection = *PhotonConnection::Instance();
    connection.FindingRoom = false;
    connection.CancelMatching();
}

} // namespace tc
