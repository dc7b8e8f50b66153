/*
 * Fills the popup from the shared LevelData and starts the chosen level if the hearts suffice.
 * ReciveUpdateData takes a copy, which the later Play press works from, so the carrier must be
 * filled before it is called. Once a start is under way, the started flag blocks both a second
 * press and closing.
 */
#include "game/career/map/LevelDetails.h"

#include "engine/animation/Animation.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/career/LevelSystem.h"
#include "game/core/DataSaver.h"
#include "game/core/LevelLoader.h"
#include "game/core/Localization.h"
#include "game/home/menus/ScrollMapPosition.h"

namespace tc {

namespace {

constexpr float kClosingSeconds = 0.2F;

} // namespace

// The current scene must hold an object named "LoadingScreen" with a LevelLoader on it.
void loadBehindLoadingScreen(const std::string& scene) {
    const Ref<Object> screen = world().find("LoadingScreen");
    screen->require<LevelLoader>().LoadMyLevel(scene);
}

void LevelDetails::ReciveUpdateData() {
    level = *LevelData::instance;
    ModeTitle->text = localized("LevelDetails.Mode" + std::to_string(level.SelectedGameMode));
    CostRewText->text = std::to_string(level.Cost);
    normalLevel->setActive(!level.Tournament);
    tournamentLevel->setActive(level.Tournament);
    if (level.Tournament) {
        showTournament();
    } else {
        showLevel();
    }
    // Raised last, so listeners find the popup's own texts and pictures already set.
    onFilled.raise(level);
}

void LevelDetails::showTournament() {
    const DataSaver& player = *DataSaver::instance;
    // With 9 levels completed, tournament 10 is still to play and shows child 0; any other number
    // shows child 1.
    const bool isNext = level.LevelInt == player.completedLevels + 1;
    tournamentLevel->child(0).setActive(isNext);
    tournamentLevel->child(1).setActive(!isNext);
    // Replaces the mode's title that ReciveUpdateData has just written, so this has to run after
    // it.
    if (isNext) ModeTitle->text = localized("LevelDetails.Tournament");
    // The clamp keeps a stage outside the known range on the first or last flag.
    bandera->sprite = Banderas.at(std::clamp(player.currentStage, 0, kStageCount - 1));
}

void LevelDetails::showLevel() {
    const bool moving = LevelMode{level.SelectedGameMode} == LevelMode::dianaMobile;
    Icon->sprite = Icons.at(moving ? static_cast<int>(LevelMode::dianaStatic) : level.SelectedGameMode);
    const std::array requirements{level.BronzeReq, level.SilverReq, level.GoldReq};
    const std::array rewards{level.GoldRew, level.SilverRew, level.BronzeRew};
    for (int star = 0; star < kMaxStars; ++star) {
        requirementTexts.at(star)->text = std::to_string(requirements.at(star));
        rewardTexts.at(star)->text = std::to_string(rewards.at(star));
    }
    LevelNumberText->text = localized("LevelDetails.Level") + " " + std::to_string(level.LevelInt);
}

void LevelDetails::PrepareLevelToLoad() {
    if (started) return;
    // Saved before the hearts are checked, so the map's position is kept even when the level does
    // not start.
    SaverMap->SaveLastPos();
    // Hearts equal to the cost are enough, and a cost of 0 lets a player with none in.
    if (DataSaver::instance->hearts >= static_cast<float>(level.Cost)) {
        started = true;
        startRoutine(LoadMyLevel());
    } else if (!lvlSys->SendReseetData(level.checkpointnumber - 1)) {
        onShortOfHearts.raise();
    }
}

Routine LevelDetails::LoadMyLevel() {
    co_await nextFrame();
    loadBehindLoadingScreen("Level1");
}

void LevelDetails::CloseWindow() {
    if (started) return;
    object().require<Animation>().play("LvlDetails");
    // The object stays active for these 0.2 seconds so that the clip can be seen.
    after(kClosingSeconds, [this] { object().setActive(false); });
}

} // namespace tc
