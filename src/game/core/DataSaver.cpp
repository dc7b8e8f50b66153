// The player's state and its files. The start-up is in DataSaverStartUp.cpp.
#include "game/core/DataSaver.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "game/career/LevelManager.h"
#include "game/career/LevelTable.h"
#include "game/career/Missions.h"
#include "game/core/GearLists.h"
#include "game/core/OldSave.h"
#include "game/core/SaveFile.h"
#include "game/core/StateRepair.h"
#include "game/home/economy/ChestTable.h"
#include "game/home/menus/TopBarControl.h"
#include "platform/device/Device.h"
#include "platform/device/Files.h"

#include <algorithm>
#include <numeric>

namespace tc {

namespace {

constexpr int kCoinsPerOldSlot = 500;

int oldUsersReward(const PlayerState& state) {
    return kCoinsPerOldSlot * static_cast<int>(state.passedLevelsStars.at(0).size());
}

void offerOldUsersReward(int coins) {
    Object* holder = world().find("RewardOldUsers");
    if (!holder) return;
    // It is offered only this once, so it must not wait behind the mode hub.
    holder->bringToFront();
    Object& window = holder->child(0);
    window.setActive(true);
    for (Text* text : window.getAllInChildren<Text>()) {
        if (text->object().name == "RewardText") text->text = std::to_string(coins);
    }
}

void logStars(const DataSaver& player) {
    log::info("SavedAllStars{}   SavedAllStars{}", player.savedAllStars, player.allStars);
}

} // namespace

SaveClass DataSaver::record() const {
    SaveClass saved{*this, energy.saved()};
    // An armed fireball is spent by its kick: until then the disk keeps it in the stock, should the game end first.
    if (LevelManager::FireballArmed()) {
        saved.superShots += 1;
        saved.superShotsDone -= 1;
    }
    return saved;
}

void DataSaver::adopt(const SaveClass& saved) {
    static_cast<PlayerState&>(*this) = saved;
    repairState(*this, equipsAmount, static_cast<int>(missionTable().size()) + 1);
    const auto count = static_cast<int>(hearts);
    // The hearts are the truth; the timer's own count only tells whether its clock was running.
    const bool resumes = saved.energy && (saved.energy->energy < static_cast<int>(maxHearts) || hearts >= maxHearts);
    energy = resumes ? EnergyManager{saved.energy->date, count} : EnergyManager{count, static_cast<int>(maxHearts)};
}

void DataSaver::SaveData() {
    writeSaveFile();
    UploadDataToPlayFab();
}

bool DataSaver::writeSaveFile() {
    const std::string file = device().dataFile(kSaveFileName);
    if (unreadableSave_ && fileExists(file) && !setFileAside(file)) return false;
    unreadableSave_ = false;

    energy.followPlayer();
    if (!writeFileAtomically(file, encodeSave(record()))) return false;
    log::info("DataSaved");
    return true;
}

bool DataSaver::LoadData() {
    const std::string file = device().dataFile(kSaveFileName);
    if (!fileExists(file)) return false;
    try {
        adopt(decodeSave(readFile(file, kMostSaveBytes)));
        return true;
    } catch (const std::runtime_error& problem) {
        log::error("Could not load {}: {}", kSaveFileName, problem.what());
        unreadableSave_ = !setFileAside(file);
        return false;
    }
}

bool DataSaver::DataSaveManagerConversion() {
    const std::string file = device().dataFile(kOldSaveFileName);
    if (!fileExists(file)) return false;
    OldSave old;
    try {
        old = decodeOldSave(readFile(file, kMostSaveBytes));
    } catch (const std::runtime_error& problem) {
        log::error("Could not load {}: {}", kOldSaveFileName, problem.what());
        return false;
    }

    const ConvertedCareer career = convertBestScores(old.BestPerLevel, levelTable().levels);
    old.state.passedLevelsStars = {career.stars};
    old.state.passedLevelsSkillLevel = {std::vector<int>(career.stars.size())};
    old.state.lastVersion = 1;
    adopt({old.state});
    log::info("LevelsCount: {}", career.stars.size());
    InitializeEquipmentsList();
    GarantizarSkins();

    _shouldRewardOldUsers = !career.finished;
    if (_shouldRewardOldUsers) offerOldUsersReward(oldUsersReward(*this));
    // Until the new file is safely written, the old one is the player's only save.
    if (writeSaveFile() && removeFile(file)) log::info("Old save cargado y borrado");
    return true;
}

void DataSaver::heartsChanged() { energy.SetEnergy(static_cast<int>(hearts), static_cast<int>(maxHearts)); }

void DataSaver::InitializeEquipmentsList() {
    fillGearLists(equipments, equipsAmount);
    const std::vector<int>& stars = passedLevelsStars.at(0);
    savedAllStars = std::accumulate(stars.begin(), stars.end(), 0);
    log::info("TotalStars:{}", savedAllStars);
    std::vector<int> starsPerChest;
    for (const ChestItem& chest : chestTable()) starsPerChest.push_back(chest.starsReq);
    unlockChestItems(equipments, savedAllStars, starsPerChest);
    logStars(*this);
}

void DataSaver::GarantizarSkins() { guaranteeSkins(equipments, equipsAmount); }

void DataSaver::GiveReward() {
    logStars(*this);
    coins += static_cast<float>(oldUsersReward(*this));
    // The old save is gone, so this is offered only once: a game closed before the next save would lose it for good.
    SaveData();
    TopBarControl::UpdateTopBar(true);
}

} // namespace tc
