/*
 * Lets one map button carry a whole level. It reads its number from its name, works out lock and
 * grade over two frame ends, and writes its settings into the level table. A press then passes
 * them through the shared LevelData to the popup. The buttons share DataSaver's completedLevels
 * and allStars, adding to them as they start, so the order of the waits matters.
 */
#include "game/career/map/LevelScriptMenu.h"

#include "engine/animation/Animation.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/career/LevelSystem.h"
#include "game/career/map/LevelDetails.h"
#include "game/career/map/MapDecorations.h"
#include "game/core/DataSaver.h"
#include "game/home/economy/ChestRewardController.h"

#include <charconv>

namespace tc {

void LevelScriptMenu::awake() {
    constexpr std::string_view kPrefix = "Level (";
    const std::string& name = object().name;
    // Parsing stops at the closing bracket, so "Level (7)" gives 7; without digits LevelInt keeps
    // its value.
    if (name.starts_with(kPrefix)) std::from_chars(name.data() + kPrefix.size(), name.data() + name.size(), LevelInt);
}

bool LevelScriptMenu::tournamentWon() const { return Tournament && trophiesOfStage() >= TournamentInt; }

Routine LevelScriptMenu::UpdateLevels() {
    // Cleared here and read only after the frame's end, so what counts is a value set in between.
    Best = 0;
    co_await endOfFrame();
    if (Best >= BronzeReq || tournamentWon()) ++DataSaver::instance->completedLevels;
    // Every other button has counted itself by then.
    co_await endOfFrame();

    // Level 7 opens at 6 completed levels. A lock set beforehand stays, whatever the progress.
    locked = locked || DataSaver::instance->completedLevels < LevelInt - 1;
    if (locked) {
        wear(lockedLook);
        if (Text* number = object().getInChildren<Text>()) number->object().setActive(false);
    } else {
        // Tested from the top down: with requirements 100, 200 and 300, a Best of 250 gives 2
        // stars.
        starsGot = Best >= GoldReq ? 3 : Best >= SilverReq ? 2 : Best >= BronzeReq ? 1 : 0;
        showGrade(starsGot);
        if (starsGot == 0) object().require<Animation>().play();
        // Trophies alone can win a tournament, so its Grade becomes three while starsGot still
        // tells what Best earned.
        if (tournamentWon()) showGrade(kMaxStars);
    }
    CopyInfo();
}

void LevelScriptMenu::showGrade(int grade) {
    Grade = grade;
    DataSaver::instance->allStars += grade;
    wear(looks.at(grade));
}

void LevelScriptMenu::wear(const Look& look) const {
    UpPart->sprite = look.up;
    DownPart->sprite = look.down;
}

void LevelScriptMenu::CopyInfo() const {
    LevelRow& row = toPaste->levelData.at(LevelInt);
    const LevelMode mode{SelectedGameMode};
    // A mode outside this range leaves the row's own mode in place. The two lines below may
    // override it, and the tournament, coming last, wins over both.
    if (mode >= LevelMode::freeKick && mode <= LevelMode::goalSpot) row.selectedGameMode = mode;
    if (mode == LevelMode::dianaStatic && DianaMobile) row.selectedGameMode = LevelMode::dianaMobile;
    if (Tournament) row.selectedGameMode = LevelMode::tournament;
    row.scoreType = IsPoints ? ScoreType::points : ScoreType::goals;
    row.gameLimit = IsTimer ? GameLimit::timer : GameLimit::shots;
    row.maxShots = MaxShots;
    row.cost = Cost;
    row.GKLevel = GKLevel;
    row.wall = isWallKick;
    row.goldReward = GoldRew;
    row.silverReward = SilverRew;
    row.bronzeReward = BronzeRew;
    row.star3Req = GoldReq;
    row.star2Req = SilverReq;
    row.star1Req = BronzeReq;
}

void LevelScriptMenu::SendData() {
    log::info("AUDIO PLAY");
    if (checkpointnumber < DataSaver::instance->activeCheckPoints) Cost = 0;
    if (locked) return;
    Window->object().setActive(true);
    // Taken from the carrier before fill, so that filling it from this button does not change its
    // Ruleta.
    Ruleta = LevelData::instance->Ruleta;
    LevelData::instance->fill(*this);
    ChestRewardController::previousStars = starsGot;
    // Must follow the fill, since the popup reads LevelData and not this button.
    Window->ReciveUpdateData();
}

} // namespace tc
