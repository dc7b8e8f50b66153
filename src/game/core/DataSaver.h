// The player's state, alive from the first "Home" to the end of the run. `PlayerState` lists the saved fields.
//
// Everyone reads and writes the fields directly, and then calls `SaveData()`. After a change of hearts call
// `heartsChanged()`, and after a change of any balance `TopBarControl::UpdateTopBar`.
#pragma once

#include "engine/scene/Component.h"
#include "game/core/BuyEvent.h"
#include "game/core/PlayerState.h"

#include <string>

namespace tc {

struct PlayFabSave;

class DataSaver final : public Component, public PlayerState {
public:
    using SaveClass = tc::SaveClass;

    /// The developer's refill: starts the game with this many level slots passed.
    struct Testing {
        bool isTesting = false;
        int currentlevel = 0;
        int starsPerLevel = 0;
        int currSkillLevel = 0;
    };

    inline static Ref<DataSaver> instance;
    /// Whether the local and the cloud copy agree.
    inline static Event<bool> OnProgressSynchronized;

    // Set in the scene.

    /// Items in each gear category.
    std::vector<int> equipsAmount = std::vector<int>(5, 15);
    /// By mission number: the count that completes it.
    std::vector<int> missionReqs;
    Testing testing;

    // For this run only.

    EnergyManager energy;
    std::string GameLanguage = "English";
    /// These three are worked out by the level map.
    int completedLevels = 0;
    int activeCheckPoints = 0;
    int allStars = 0;
    /// Launches so far, this one included.
    int sessionNumber = 0;
    int daysPlaying = 0;
    /// Attempts at the current level.
    int intentosNivel = 0;
    BuyEvent buyEvent;
    bool _shouldRewardOldUsers = false;
    std::optional<SaveClass> _cloudSave;
    std::shared_ptr<PlayFabSave> playFabSave;

    /// Rewrites the save file and starts the cloud upload.
    void SaveData();
    /// False when there is no save file, or it cannot be read.
    bool LoadData();
    /// False when there is no old save file, or it cannot be read.
    bool DataSaveManagerConversion();
    /// The state as it would be saved now.
    SaveClass record() const;
    /// Takes over a record, filling in whatever it lacks. The hearts timer waits for `heartsChanged()`.
    void adopt(const SaveClass& saved);

    /// Tells the hearts timer about `hearts` and `maxHearts`.
    void heartsChanged();
    /// Sizes the gear lists, and unlocks the chest items that the first stage's stars have earned.
    void InitializeEquipmentsList();
    /// Makes sure that every skin is owned and one is equipped.
    void GarantizarSkins();
    /// Pays the coins that the old save's levels are worth, and saves them.
    void GiveReward();

    /// The hand-over: wakes the home screen with this state, and closes the login screen.
    Routine DataSynch();

    // The local copy against the cloud's.

    /// Logs in, and then compares; or opens the login screen's time-out window.
    Routine LoginToPlayFab();
    /// The record "Save" of the last login; none if it was damaged.
    void SetPlayFabData(std::shared_ptr<PlayFabSave> save);
    /// Raises `OnProgressSynchronized`, or hands over when there is nothing to compare.
    void IsProgressSynchronized();
    /// Both settle the comparison: the kept copy goes to the cloud, and the game goes on with it.
    void ChooseLocalSave();
    void ChooseCloudSave();
    /// After the login failed: the game goes on with the local copy, and leaves the cloud's as it is.
    void ContinueOffline();
    void UploadDataToPlayFab();

    /// The stars of every stage, slot 0 left out.
    static int GetAllStars(const Lists& stars);
    /// Shirts, pants, boots and balls owned.
    static int GetBoughtEquipment(const Lists& equipment);
    int GetBoughtEquipment() const { return GetBoughtEquipment(equipments); }
    // Of the cloud copy, which must be there.
    int GetCloudBoughtEquipment() const { return GetBoughtEquipment(_cloudSave->equipments); }
    float GetCloudCoins() const { return _cloudSave->coins; }
    float GetCloudDiamonds() const { return _cloudSave->diamonds; }
    float GetCloudHearts() const { return _cloudSave->hearts; }
    float GetCloudMaxHearts() const { return _cloudSave->maxHearts; }
    int GetCloudAllStars() const { return GetAllStars(_cloudSave->passedLevelsStars); }
    int GetCloudMaxWorld() const { return _cloudSave->_maxWorld; }
    int GetCloudMaxLevel() const { return _cloudSave->GetMaxLevel(); }
    /// The first hand-over of the run has happened.
    bool IsDataLoaded() const { return _dataLoaded; }
    void ScheduleNotifications();

private:
    void awake() override;

    bool CompareHearts() const;
    bool CompareMaxProgress() const;
    bool CompareEquipment() const;
    /// The first thing in which the copies differ, or null.
    const char* difference() const;
    Routine ApplyCloudSave();
    void lateUpdate() override { energy.followPlayer(); }
    void onBackground(bool inBackground) override;
    /// Whatever the player has, however the game is closed.
    void onQuit() override;

    void countLaunch();
    void chooseLanguage();
    void loadOrCreate();
    void refillForTesting();
    void OnCheckConnection(bool connected);
    Routine checkInternetConnection();
    bool writeSaveFile();

    bool _dataLoaded = false;
    /// The save file could not be read, and must be moved away before it is replaced.
    bool unreadableSave_ = false;
};

} // namespace tc
