#include "game/worldcup/online/MundialOnlineHome.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/DataSaver.h"
#include "game/core/Localization.h"
#include "game/home/ads/VideoAds.h"
#include "game/home/menus/TopBarControl.h"
#include "game/worldcup/GameManager.h"
#include "game/worldcup/StartSelectTeam.h"
#include "platform/device/Device.h"
#include "platform/device/Preferences.h"

#include <fmt/core.h>

namespace tc {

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
        if (amount > 0) text += fmt::format("{}{} {}", text.empty() ? "" : " + ", amount, localized(name));
    }
    return text;
}

void MundialOnlineHome::Show() {
    object().setActive(true);
    if (prefs().has(GameManager::kCupKey)) GameManager::LoadDataMundial();
    panelSelectTeam->ShowForOnline();
}

void MundialOnlineHome::OnChangeTeamAccepted() const {
    DataSaver& player = *DataSaver::instance;
    if (player.diamonds < kTeamChangeDiamonds) return TiendaDiamantesButton->click();

    player.diamonds -= kTeamChangeDiamonds;
    TopBarControl::UpdateTopBar(true);
    ButtonAtrasDesdeMundialOnline->click();
    gameManager().dataMundial.keyPlayerOnline = -1;
    GameManager::SaveDataMundial();
    player.SaveData();
    PopUpCambiarEquipoOnline->setActive(false);
}

void MundialOnlineHome::MostrarTiendaMonedas() const { panelSelectTeam->TiendaMonedasButton->click(); }

void MundialOnlineHome::StartBusqueda(int cup) {
    if (!device().isReachable()) return popUpErrorConexion->setActive(true);
    if (const float coins = DataSaver::instance->coins; coins < static_cast<float>(Cups.at(cup).CoinsCost)) {
        return coins < VideoAds::kFixedCoins ? PopUpVideoForCoins->setActive(true) : MostrarTiendaMonedas();
    }

    CurrentCup = cup;
    copasParent->setActive(false);
    searchStatus->text = localized("Busqueda.Body");
    popUpBusquedaContrincante->setActive(true);
}

void MundialOnlineHome::CancelarBusqueda() { waiting_.stop(); }

} // namespace tc
