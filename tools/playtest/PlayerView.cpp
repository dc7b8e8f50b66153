/*
 * Reports the saved player and the preferences as JSON, and drives the game from launch to the
 * point where the player's data is loaded. `startUp` repeats one pass, tapping whatever opening
 * screen is in the way and then running a frame, until `DataSaver` reports its data loaded, a
 * screen waits for the player's choice, or time runs out. The describe functions can be called at
 * any moment, since `describePlayer` copes with a `DataSaver` that isn't there yet.
 */
#include "PlayerView.h"

#include "ScreenView.h"

#include "engine/core/Fault.h"
#include "game/backend/FacebookUIController.h"
#include "game/core/DataSaver.h"
#include "platform/device/Preferences.h"

#include <nlohmann/json.hpp>

namespace tc {

namespace {

// Counted on `Time::real()`: a start-up begun at 5 is given up once the clock has passed 65.
constexpr int kStartUpPatience = 60;

Json describe(const SerializableEnergyManager& timer) {
    const SerializableDateTime& date = timer.date;
    return {{"date",
             {{"year", date.year},
              {"month", date.month},
              {"day", date.day},
              {"hour", date.hour},
              {"minute", date.minute},
              {"second", date.second}}},
            {"energy", timer.energy}};
}

// Made to be called on each pass: a path that isn't shown is skipped, and a refused tap is dropped
// because the next pass tries again. Only `Refusal` is caught, so other errors still end the
// start-up.
void tapIfPossible(Driver& driver, const std::string& path) {
    try {
        if (isShown(path)) driver.tap(path);
    } catch (const Refusal&) {
        // It is still popping in.
    }
}

} // namespace

Json describePlayer() {
    // Null, not an empty object, so a caller can tell "not alive yet" from a player whose fields
    // are all zero.
    if (!DataSaver::instance) return nullptr;
    const DataSaver& player = *DataSaver::instance;
    return {{"coins", player.coins},
            {"diamonds", player.diamonds},
            {"hearts", player.hearts},
            {"maxHearts", player.maxHearts},
            {"superShots", player.superShots},
            {"passedLevelsStars", player.passedLevelsStars},
            {"savedAllStars", player.savedAllStars},
            {"currentStage", player.currentStage},
            {"trophys", player.trophys},
            {"equipments", player.equipments},
            {"currMissionCounter", player.currMissionCounter},
            {"currMission", player.currMission},
            {"passedLevelsSkillLevel", player.passedLevelsSkillLevel},
            {"lastGoalPoints", player.lastGoalPoints},
            {"skillLevel", player.skillLevel},
            {"purchasesDone", player.purchasesDone},
            {"audioBools", player.audioBools},
            {"lastVersion", player.lastVersion},
            {"adsOff", player.adsOff},
            {"totalShoots", player.totalShoots},
            {"totalGoals", player.totalGoals},
            {"topCornerGoals", player.topCornerGoals},
            {"poleHits", player.poleHits},
            {"bestGoalStreak", player.bestGoalStreak},
            {"maxDistGoal", player.maxDistGoal},
            {"superShotsDone", player.superShotsDone},
            {"_maxWorld", player._maxWorld},
            {"_maxLevel", player._maxLevel},
            {"energy", describe(player.energy.saved())}};
}

Json describePreferences() {
    Json all = Json::object();
    for (const auto& [key, value] : prefs().entries()) {
        // Assigning through the visitor keeps the type each preference is held in, so a number
        // stays a number and a text stays a text.
        std::visit([&slot = all[key]](const auto& held) { slot = held; }, value);
    }
    return all;
}

// May return early, at the screen that awaits the player; the data need not be loaded then, and
// the closing `runFor` is skipped.
void startUp(Driver& driver) {
    const double limit = Time::real() + kStartUpPatience;
    while (!DataSaver::instance || !DataSaver::instance->IsDataLoaded()) {
        // The rest is the player's to choose.
        if (const FacebookUIController* screen = FacebookUIController::inScene(); screen && screen->awaitsPlayer())
            return;
        // Checked before the frame is run, so a start-up that stays stuck ends with the name of
        // the scene it is stuck in.
        if (Time::real() > limit) throw FatalError{"The start-up did not get past \"" + scenes().activeName() + '"'};
        tapIfPossible(driver, "Consent/Panel/Accept");
        tapIfPossible(driver, "Ad/Close");
        // The game moves on only when a frame is run; without this the loop would test the same
        // state over and over.
        driver.runFrame();
    }
    // The hand-over ends once the map has been laid out.
    driver.runFor(0.1);
}

} // namespace tc
