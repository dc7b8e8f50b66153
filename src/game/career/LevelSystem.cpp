/*
 * Turns the saved stars of the stage in play into a painted map, and a click on a level into a
 * filled carrier. UpdateAllTheThings runs the painting in a fixed order: skills are padded and
 * levels painted, then gifts and checkpoints follow after the end of the frame, and onSetUp is
 * raised last. Clicks rely on what that run left behind: the stars in the rows, the count of open
 * checkpoints and the next gift. The skill level is copied at the start, so that requirements hold
 * still during a visit.
 */
#include "game/career/LevelSystem.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "game/career/Progress.h"
#include "game/career/map/LevelDetails.h"
#include "game/career/map/LivesReset.h"
#include "game/core/DataSaver.h"
#include "game/home/economy/ChestRewardController.h"
#include "game/home/economy/GiftScript.h"
#include "game/home/menus/HomeStartActionController.h"
#include "game/home/menus/Progress.h"
#include "game/home/menus/TopBarControl.h"
#include "platform/device/Preferences.h"

#include <numeric>

namespace tc {

namespace {

constexpr const char* kLastGiftKey = "LastGiftCollecte";

/// For saves that are older than the frozen skill levels.
int likelySkillAt(int level) { return std::min(level / kLevelsPerCheckpoint, 7); }

} // namespace

void LevelSystem::start() {
    DataSaver& player = *DataSaver::instance;
    skillLevel = std::clamp(player.skillLevel, 0, kTopSkill);
    if (player.IsDataLoaded()) startRoutine(player.DataSynch());
}

Routine LevelSystem::UpdateAllTheThings() {
    // Both are held as Ref across the wait below. The steps after it use members of the map, so
    // the test of map has to stay straight behind the wait.
    const Ref<LevelSystem> map = this;
    const Ref<DataSaver> player = DataSaver::instance;
    auto* starter = object().getInParents<HomeStartActionController>();
    if (starter && player->GetMaxLevel() <= 2) starter->StartActions();
    // The skills are padded first, because painting a level works out its stars from the skill
    // frozen for it.
    FixList();
    SetupLevels();
    co_await endOfFrame();
    // The player's state may be running this routine, and outlives the map.
    if (!map) co_return;

    SetGifts();
    SetupCheckpoints();
    LevelUpSkillLevel();
    TopBarControl::UpdateTopBar(true);

    const bool finished = std::ssize(stageStars()) >= std::ssize(levelData);
    if (!finished && player->GetMaxLevel() != std::ssize(levelData) &&
        player->hearts < static_cast<float>(levelData.at(nextLevelOf(*player)).cost))
        references.LifeFloatingItem->setActive(true);
    if (finished && player->currentStage == 0) finishStage();
    onSetUp.raise(std::min(player->completedLevels + 1, kLevelsPerStage + 1));
}

// Ten star entries with seven skills get three more, for levels 7, 8 and 9; each is 1, since level
// / 6 rounds down.
void LevelSystem::FixList() {
    std::vector<int>& skills = stageSkills();
    while (skills.size() < stageStars().size()) skills.push_back(likelySkillAt(static_cast<int>(skills.size())));
}

void LevelSystem::finishStage() const {
    DataSaver& player = *DataSaver::instance;
    references.travelWindow->setActive(true);
    log::info("{}   {}", player.passedLevelsStars.size(), player.currentStage);
    const int next = player.currentStage + 1;
    // A later visit to the finished stage stops here. Without this test it would set the next
    // stage back to its placeholder and wipe what was played there.
    if (std::ssize(player.passedLevelsStars) > next) return;
    listOfStage(player.passedLevelsStars, next) = {kPlaceholderStars};
    listOfStage(player.passedLevelsSkillLevel, next) = {player.skillLevel};
    log::info("{}   {}", player.passedLevelsStars.size(), player.currentStage);
}

int LevelSystem::GetStarReq(int levelInt, int starNumber) const {
    const std::vector<int>& frozen = stageSkills();
    // A passed level keeps its frozen skill, so its stars do not move when the player's skill
    // rises. With 13 entries, levels up to 12 use their own and level 13 uses the copy from the
    // start.
    const int skill = levelInt < std::ssize(frozen) ? frozen.at(levelInt) : skillLevel;
    const int points = starRequirement(levelData.at(levelInt), levelInt, starNumber, skill, levelTable().tuning);
    // The one level whose numbers the log follows while the tuning is changed.
    constexpr int kWatchedLevel = 78;
    if (levelInt == kWatchedLevel) log::info("{}", points);
    return points;
}

void LevelSystem::workOutStars(int levelInt) {
    Level& row = levelData.at(levelInt);
    row.star1Req = GetStarReq(levelInt, 0);
    row.star2Req = GetStarReq(levelInt, 1);
    row.star3Req = GetStarReq(levelInt, 2);
}

void LevelSystem::AddNewPermanentSkillLevel(int levelInt) const {
    if (ChestRewardController::previousStars == 0 && ChestRewardController::currentStars > 0) {
        stageSkills().push_back(skillLevel);
        log::info("Added permanent skill level:{}  at level:{}", skillLevel, levelInt);
    }
    DataSaver::instance->SaveData();
}

void LevelSystem::LevelUpSkillLevel() const {
    DataSaver& player = *DataSaver::instance;
    if (skillLevel >= kTopSkill) return;
    const int form = std::accumulate(player.lastGoalPoints.begin(), player.lastGoalPoints.end(), 0);
    // Reaching the threshold exactly is enough: with 20 asked for, a sum of 19 changes nothing and
    // 20 raises the saved level. The points are then zeroed, so that the same ones cannot raise it
    // twice.
    if (form < levelTable().tuning.skillLevelUpReq.at(std::clamp(player.skillLevel, 0, kTopSkill))) return;
    ++player.skillLevel;
    std::ranges::fill(player.lastGoalPoints, 0);
    player.SaveData();
}

void LevelSystem::SetGifts() {
    if (!prefs().has(kLastGiftKey)) prefs().setInt(kLastGiftKey, DataSaver::instance->GetMaxLevel());
    for (const Ref<GiftScript>& gift : gifts) gift->SetGift();
    _nextGiftLevel = GetNextGift();
    log::info("Level next gift: {}", _nextGiftLevel);
}

// Takes the first active gift in list order. Without one it returns 0, which no click can match,
// since SendData turns away levels below 1.
int LevelSystem::GetNextGift() {
    const auto waiting = std::ranges::find_if(gifts, [](const Ref<GiftScript>& gift) { return gift->isActive; });
    if (waiting == gifts.end()) return 0;
    _nextGiftIndex = static_cast<int>(waiting - gifts.begin());
    return (*waiting)->rewardLevel;
}

void LevelSystem::SendData(int levelInt) {
    if (levelInt < 1 || levelInt >= std::ssize(levelData)) return;
    references.clickSound->play();
    // The level was noted when the map was painted, so isActive is asked again at the click. Once
    // the gift is inactive, the same button opens the popup.
    if (levelInt == _nextGiftLevel && gifts.at(_nextGiftIndex)->isActive) {
        gifts.at(_nextGiftIndex)->StartWindow();
        return;
    }
    references.window->object().setActive(true);
    chooseLevel(levelInt);
    references.window->ReciveUpdateData();
}

void LevelSystem::chooseLevel(int levelInt) {
    workOutStars(levelInt);
    Level& row = levelData.at(levelInt);
    // With three checkpoints open, the levels of checkpoints 1 and 2 become free and those of 3
    // keep their cost. Cost and stars must be settled before fill, which takes its settings from
    // the row.
    if (row.checkPointNumber < DataSaver::instance->activeCheckPoints) row.cost = 0;

    LevelData::instance->fill(settingsOf(row));
    LevelData::instance->LevelInt = levelInt;
    LevelData::instance->GKLevel = keeperLevelFor(levelInt);
    ChestRewardController::previousStars = row.starsGot;
}

bool LevelSystem::SendReseetData(int currCheckpoint) {
    const DataSaver& player = *DataSaver::instance;
    log::info("{}", currCheckpoint);
    if (currCheckpoint < 0 || currCheckpoint >= std::ssize(checkPointData)) return false;
    const CheckPoint& checkpoint = checkPointData[currCheckpoint];
    // Only the checkpoint whose number equals the count of open ones qualifies: with four open,
    // that is index 3.
    if (checkpoint.locked || player.hearts == player.maxHearts ||
        player.activeCheckPoints != checkpoint.CheckPointNumber)
        return false;
    references.LivesResetorOne->setActive(true);
    references.LivesResetor->ResetLives(checkpoint.NextObjects, checkpoint.CheckPointInt);
    return true;
}

void LevelSystem::LoadTestingLevel() { scenes().load("Testing"); }

void LevelSystem::PassAllLevels() {
    constexpr int kMiddlingSkill = 4;
    DataSaver& player = *DataSaver::instance;
    for (int stage = 0; stage < kStageCount; ++stage) {
        // The extra entry is the placeholder at 0. Without it the list would say that level 108 is
        // still to be played.
        listOfStage(player.passedLevelsStars, stage).assign(kLevelsPerStage + 1, kMaxStars);
        listOfStage(player.passedLevelsSkillLevel, stage).assign(kLevelsPerStage + 1, kMiddlingSkill);
    }
    player.SaveData();
    startRoutine(UpdateAllTheThings());
}

} // namespace tc
