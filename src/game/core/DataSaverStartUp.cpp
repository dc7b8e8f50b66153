// From the first "Home" of a run to a ready home screen, and back out to the background.
#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "game/backend/FacebookManager.h"
#include "game/backend/FacebookUIController.h"
#include "game/backend/PlayfabLogger.h"
#include "game/career/LevelSystem.h"
#include "game/core/DataSaver.h"
#include "game/core/GlobalDateTime.h"
#include "game/core/Localization.h"
#include "game/home/economy/RewardPerTime.h"
#include "game/home/menus/HomeStartActionController.h"
#include "game/home/menus/TopBarControl.h"
#include "game/home/wardrobe/CustomizationManager.h"
#include "game/worldcup/GameManager.h"
#include "game/worldcup/offline/TournamentController.h"
#include "platform/device/Device.h"
#include "platform/device/Notifications.h"
#include "platform/device/Preferences.h"

#include <algorithm>

namespace tc {

namespace {

constexpr double kSecondsPerDay = 24 * 60 * 60;
constexpr double kReminderDelay = 7 * kSecondsPerDay;
constexpr int kMostLaunches = 1'000'000'000;

/// Shown or hidden. Null in a scene that has none: the player may be on the pitch by the time a login ends.
template <class T> T* inScene() { return world().root().getInChildren<T>(); }

/// For every "Home" but the first.
void welcomeBack() {
    if (auto* worldCup = inScene<TournamentController>(); worldCup && gameManager().afterMatch) {
        worldCup->Show();
    } else if (auto* actions = inScene<HomeStartActionController>()) {
        actions->StartActions();
    }
}

} // namespace

void DataSaver::awake() {
    if (instance) {
        // Not at once: the screens that it calls have yet to come to life.
        scenes().onLoaded.subscribe(*instance, [](const std::string&) {
            scenes().onLoaded.unsubscribe(*instance);
            welcomeBack();
        });
        world().destroy(object());
        return;
    }
    instance = this;
    world().keep(object());
    countLaunch();
    chooseLanguage();
    loadOrCreate();
    GarantizarSkins();
    notifications().cancelAll();
    startRoutine(checkInternetConnection());
    if (testing.isTesting) refillForTesting();
}

void DataSaver::countLaunch() {
    sessionNumber = std::clamp(prefs().getInt("SessionNumber"), 0, kMostLaunches) + 1;
    prefs().setInt("SessionNumber", sessionNumber);

    const DateTime now = GlobalDateTime::GetOfflineDateTime();
    const auto firstDay = DateTime::fromBinary(prefs().getString("FirstDay"));
    if (!firstDay) {
        if (prefs().has("FirstDay")) log::error("The preference \"FirstDay\" holds no date");
        prefs().setString("FirstDay", now.toBinary(/*local=*/true));
    }
    daysPlaying = static_cast<int>((now - firstDay.value_or(now)) / kSecondsPerDay);
}

void DataSaver::chooseLanguage() {
    GameLanguage = prefs().getString("CurrentLanguage", device().systemLanguage());
    prefs().setString("CurrentLanguage", GameLanguage);
    Localization::Initialize();
}

void DataSaver::loadOrCreate() {
    if (LoadData()) return;
    log::info("new save not found");
    if (DataSaveManagerConversion()) return;
    log::info("old save not found");
    InitializeEquipmentsList();
    energy = EnergyManager{static_cast<int>(hearts), static_cast<int>(maxHearts)};
}

void DataSaver::refillForTesting() {
    log::error("WARNING: Testing Enabled");
    const int slots = std::max(testing.currentlevel, 0);
    passedLevelsSkillLevel.at(currentStage).assign(slots, testing.currSkillLevel);
    passedLevelsStars.at(currentStage).assign(slots, testing.starsPerLevel);
    SaveData();
}

Routine DataSaver::checkInternetConnection() {
    // The scene came to life before this frame's hooks; its start hooks run before the wait is over.
    co_await nextFrame();
    OnCheckConnection(device().isReachable());
}

void DataSaver::OnCheckConnection(bool connected) {
    if (connected) {
        if (FacebookManager::Instance() && prefs().getInt("FacebookLogged") != 0) {
            FacebookManager::Instance()->FacebookLogin();
        }
        startRoutine(LoginToPlayFab());
    } else {
        startRoutine(DataSynch());
    }
}

Routine DataSaver::DataSynch() {
    if (auto* actions = inScene<HomeStartActionController>(); actions && !_dataLoaded) actions->FirstTimeActions();
    heartsChanged();
    _dataLoaded = true;
    TopBarControl::UpdateTopBar(true);
    if (TopBarControl::Instance) TopBarControl::Instance->UpdateEnergy();
    if (const Object* map = world().find("Levels")) co_await map->require<LevelSystem>().UpdateAllTheThings();
    const Object* canvas = world().find("Canvas");
    if (const Object* wardrobe = canvas ? canvas->find("Vestuario") : nullptr)
        wardrobe->require<CustomizationManager>().SetMaterials();
    // The login screen lifts last, over a map and a kicker that are already dressed.
    if (FacebookUIController* screen = FacebookUIController::inScene()) screen->ChangesApplied();
}

void DataSaver::onBackground(bool inBackground) {
    if (inBackground) {
        // The system may end a game in the background without a word.
        SaveData();
        ScheduleNotifications();
    } else {
        notifications().cancelAll();
    }
}

void DataSaver::onQuit() { SaveData(); }

void DataSaver::ScheduleNotifications() {
    RewardPerTime::ScheduleRewardPerTimeNotification();
    if (EnergyManager::IsRecharging()) {
        notifications().schedule({.delaySeconds = std::max(energy.GetTimeToFullCharge(), 0.0),
                                  .title = localized("Notification.LivesTitle"),
                                  .message = localized("Notification.LivesDesc"),
                                  .smallIcon = "Lifes",
                                  .color = Color::hex(0xFF0000)});
    }
    notifications().schedule({.delaySeconds = kReminderDelay,
                              .title = localized("Notif.Week.Title"),
                              .message = localized("Notif.Week.Body"),
                              .smallIcon = "Tournament",
                              .color = Color::hex(0x0000FF)});
}

} // namespace tc
