// The local copy of the progress against the cloud's: the login wait, the comparison and the player's choice.
// Every way through ends in one hand-over, and nothing is uploaded before the choice is made.
#include "engine/core/Log.h"
#include "game/backend/DataBaseManager.h"
#include "game/backend/FacebookManager.h"
#include "game/backend/FacebookUIController.h"
#include "game/backend/PlayfabLogger.h"
#include "game/backend/account/PlayFabSave.h"
#include "game/career/Missions.h"
#include "game/core/DataSaver.h"
#include "game/core/StateRepair.h"
#include "platform/device/Preferences.h"
#include "platform/social/Social.h"

#include <algorithm>
#include <numeric>

namespace tc {

namespace {

/// Shirts, pants, boots and balls; skins and the rest are not counted.
constexpr std::size_t kCountedGear = 4;

int whole(float value) { return static_cast<int>(value); }

} // namespace

int DataSaver::GetAllStars(const Lists& stars) {
    int all = 0;
    for (const std::vector<int>& stage : stars) {
        if (!stage.empty()) all = std::accumulate(stage.begin() + 1, stage.end(), all);
    }
    return all;
}

int DataSaver::GetBoughtEquipment(const Lists& equipment) {
    int bought = 0;
    for (std::size_t category = 0; category < std::min(kCountedGear, equipment.size()); ++category) {
        bought += static_cast<int>(std::ranges::count_if(equipment[category], [](int state) { return state > 0; }));
    }
    return bought;
}

Routine DataSaver::LoginToPlayFab() {
    // The logger comes to life with the player's state, so by now a world without one will never have it.
    if (!PlayfabLogger::Instance) {
        ContinueOffline();
        co_return;
    }
    // A remembered social sign-in decides which account the login reaches.
    co_await until([] { return !FacebookManager::Instance() || !FacebookManager::Instance()->SigningIn(); });
    PlayfabLogger& logger = *PlayfabLogger::Instance;
    if (logger.IsUserLogged()) {
        // That login's own comparison hands over.
        log::info("Already logged to Playfab!");
        co_return;
    }
    logger.LogIn();
    // The login's own answer runs the comparison; this only waits for it to fail.
    co_await until([&logger] { return logger.IsUserLogged() || !logger.LoggingToPlayfab(); });
    if (logger.IsUserLogged()) co_return;
    if (FacebookUIController* screen = FacebookUIController::inScene()) {
        screen->ShowTimeOutWindow();
    } else {
        ContinueOffline();
    }
}

void DataSaver::SetPlayFabData(std::shared_ptr<PlayFabSave> save) {
    playFabSave = std::move(save);
    log::info("PlayFabSave set");
}

void DataSaver::IsProgressSynchronized() {
    if (PlayfabLogger::DataLoadedFromPlayFab) {
        log::info("Comparing data from PlayFab");
        if (playFabSave) _cloudSave = playFabSave->ToSaveClass();
    } else if (!social().isSignedIn()) {
        log::info("No cloud data to compare");
        // A new account: this copy is the only one, and the cloud may have it.
        if (PlayfabLogger::Instance) PlayfabLogger::Instance->allowUploads(PlayfabLogger::Uploads::All);
        UploadDataToPlayFab();
        startRoutine(DataSynch());
        return;
    } else {
        // The download's end compares, with whatever it brought.
        if (DataBaseManager::Instance() && DataBaseManager::Instance()->Downloading()) return;
        log::info("Comparing data from DB");
    }

    // Without the login screen nobody could choose, so the game goes on and the cloud's copy waits.
    if (!FacebookUIController::inScene()) return ContinueOffline();

    if (!_cloudSave) return OnProgressSynchronized.raise(true);
    if (const char* differs = difference()) {
        log::info("{}", differs);
        return OnProgressSynchronized.raise(false);
    }
    OnProgressSynchronized.raise(true);
}

const char* DataSaver::difference() const {
    if (GetAllStars(_cloudSave->passedLevelsStars) != GetAllStars(passedLevelsStars)) return "stars desynch";
    if (!CompareHearts()) return "hearts desynch";
    if (!CompareMaxProgress()) return "maxprogress desynch";
    if (whole(diamonds) != whole(_cloudSave->diamonds)) return "diamonds desynch";
    if (whole(coins) != whole(_cloudSave->coins)) return "coins desynch";
    if (!CompareEquipment()) return "equipment desynch";
    return nullptr;
}

bool DataSaver::CompareHearts() const {
    return whole(maxHearts) == whole(_cloudSave->maxHearts) && whole(hearts) == whole(_cloudSave->hearts);
}

bool DataSaver::CompareMaxProgress() const {
    return _maxWorld == _cloudSave->_maxWorld && _maxLevel == _cloudSave->_maxLevel;
}

bool DataSaver::CompareEquipment() const { return GetCloudBoughtEquipment() == GetBoughtEquipment(); }

void DataSaver::ChooseLocalSave() {
    if (FacebookUIController* screen = FacebookUIController::inScene()) screen->ShowApplyingChanges();
    if (PlayfabLogger::Instance) PlayfabLogger::Instance->allowUploads(PlayfabLogger::Uploads::All);
    UploadDataToPlayFab();
    startRoutine(DataSynch());
}

void DataSaver::ChooseCloudSave() {
    if (FacebookUIController* screen = FacebookUIController::inScene()) screen->ShowApplyingChanges();
    startRoutine(ApplyCloudSave());
}

void DataSaver::ContinueOffline() {
    if (PlayfabLogger::Instance) PlayfabLogger::Instance->allowUploads(PlayfabLogger::Uploads::UserDataOnly);
    startRoutine(DataSynch());
}

void DataSaver::UploadDataToPlayFab() {
    if (PlayfabLogger::Instance) PlayfabLogger::Instance->UpdatePlayerData();
}

Routine DataSaver::ApplyCloudSave() {
    if (!_cloudSave) {
        ChooseLocalSave();
        co_return;
    }
    prefs().remove("LastGiftCollecte");
    const SaveClass cloud = *_cloudSave;
    coins = cloud.coins;
    diamonds = cloud.diamonds;
    hearts = cloud.hearts;
    maxHearts = cloud.maxHearts;
    superShots = cloud.superShots;
    co_await endOfFrame();

    passedLevelsStars = cloud.passedLevelsStars;
    savedAllStars = GetAllStars(cloud.passedLevelsStars);
    equipments = cloud.equipments;
    GarantizarSkins();
    currMissionCounter = cloud.currMissionCounter;
    currMission = cloud.currMission;
    skillLevel = cloud.skillLevel;
    totalShoots = cloud.totalShoots;
    totalGoals = cloud.totalGoals;
    topCornerGoals = cloud.topCornerGoals;
    poleHits = cloud.poleHits;
    bestGoalStreak = cloud.bestGoalStreak;
    maxDistGoal = cloud.maxDistGoal;
    superShotsDone = cloud.superShotsDone;
    _maxWorld = cloud._maxWorld;
    _cloudSave.reset();
    _maxLevel = cloud._maxLevel;
    // The copy was checked when it arrived; this keeps the game safe with whatever another version wrote.
    repairState(*this, equipsAmount, static_cast<int>(missionTable().size()) + 1);

    if (PlayfabLogger::Instance) PlayfabLogger::Instance->allowUploads(PlayfabLogger::Uploads::All);
    // At once, for the player may quit before the home screen is ready.
    SaveData();
    co_await DataSynch();
    SaveData();
}

} // namespace tc
