/*
 * Keeps the World Cup's state in one shared instance and moves it to and from the preferences. The
 * cup and the running match are stored as two separate JSON records, so one can be dropped without
 * the other. Each save writes the whole record as it stands in memory, so callers change the
 * fields first and save afterwards. A resume loads the cup before the match, because the stored
 * rival is checked against the one that the cup expects next.
 */
#include "game/worldcup/GameManager.h"

#include "game/home/wardrobe/ExtrasVestuario.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "game/core/DataSaver.h"
#include "game/home/menus/TopBarControl.h"
#include "game/worldcup/Calendar.h"
#include "game/worldcup/CupRecords.h"
#include "game/worldcup/offline/Knockout.h"
#include "platform/Settings.h"
#include "platform/device/Preferences.h"

#include <ctime>
#include <span>

namespace tc {

namespace {

constexpr float kDeveloperCoins = 1000;

} // namespace

GameManager& gameManager() { return *GameManager::Instance(); }

void GameManager::setNationalKit(int key) {
    equipacionPremium.front() = {team(key).camiseta, team(key).pantalon, team(key).calcetines};
}

const EquipacionPremium& GameManager::wornKit() const {
    // An id outside the table falls back to entry 0: with five kits, id 4 gives entry 4, while 5
    // or -1 gives the national kit.
    const int worn = PremiumVestuario::myPremiumAdquisitions().idSelected;
    return worn > 0 && worn < std::ssize(equipacionPremium) ? equipacionPremium.at(worn) : equipacionPremium.front();
}

void GameManager::Empezar() {
    for (int index = 0; index < kGroupCount; ++index) {
        // With four teams to a group, group 2 takes keys 8 to 11. The teams are copied, so results
        // counted in a group leave `equiposMundial` untouched.
        const auto members = std::span{equiposMundial}.subspan(index * std::size_t{kGroupSize}, kGroupSize);
        dataMundial.group(index).assign(members.begin(), members.end());
    }
}

void GameManager::SetFechaYEstadioPartidoMundial(int partido) {
    if (const auto fixture = findFixture(dataMundial.phase(), partido)) {
        fecha = fixture->date;
        estadio = fixture->venue;
    }
}

std::string GameManager::GetFecha() {
    constexpr std::array kMonths{"January", "February", "March",     "April",   "May",      "June",
                                 "July",    "August",   "September", "October", "November", "December"};
    const auto now = static_cast<std::time_t>(Time::deviceUtc());
    std::tm today{};
    localtime_r(&now, &today);
    // `tm_mon` counts from 0, which fits the array's index, and `tm_year` counts from 1900.
    return fmt::format("{} {}, {}", kMonths.at(today.tm_mon), today.tm_mday, today.tm_year + 1900);
}

void GameManager::SaveDataMundial() { prefs().setString(kCupKey, toJson(gameManager().dataMundial)); }

void GameManager::LoadDataMundial() {
    const std::string stored = prefs().getString(kCupKey, "{}");
    const auto record = readDataMundial(stored);
    if (!record) log::warning("The stored World Cup is damaged; keeping only the player's teams");
    gameManager().dataMundial = record ? *record : salvageDataMundial(stored);
}

void GameManager::SaveTemporalData() { prefs().setString(kMatchKey, toJson(gameManager().dataTemp)); }

bool GameManager::LoadTemporalData() {
    const auto record = readMatchRecord(prefs().getString(kMatchKey));
    gameManager().dataTemp = record.value_or(DatosTemporalesPartido{});
    return record.has_value();
}

bool GameManager::loadInterruptedMatch() {
    if (!prefs().has(kMatchKey)) return false;
    LoadDataMundial();
    DataMundial& cup = gameManager().dataMundial;
    // The load has to stand first in this condition, since it fills the `dataTemp` whose rival is
    // then compared.
    if (LoadTemporalData() && nextRival(cup) == gameManager().dataTemp.rival) return true;

    // Only this match's resume is lost: the cup goes on, and the match is played again from its start.
    log::warning("The interrupted World Cup match is damaged and cannot be resumed");
    prefs().remove(kMatchKey);
    return false;
}

void GameManager::update() {
    if (!settings().developer) return;
    if (Input::keyHeld("d")) prefs().remove(kCupKey);
    if (Input::keyHeld("9")) {
        DataSaver::instance->coins += kDeveloperCoins;
        TopBarControl::UpdateTopBar(true);
    }
}

} // namespace tc
