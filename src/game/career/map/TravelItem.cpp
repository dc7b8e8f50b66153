/*
 * Opens a stage on the travel screen when the stage before it has enough cups, and shows its
 * progress. A stage's number is its object's place among its siblings, so reordering them changes
 * which stage each one stands for. Opened stages get their lists first, then a button, then their
 * bars. Travelling stores the new stage and reloads "Home".
 */
#include "game/career/map/TravelItem.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/career/Progress.h"
#include "game/career/map/LevelDetails.h"
#include "game/core/DataSaver.h"
#include "game/home/menus/ScrollMapPosition.h"

#include <fmt/core.h>

#include <numeric>

namespace tc {

namespace {

// A part of 3 in a whole of 4 gives a size of 0.75 and the text "3/4".
void showShare(Scrollbar& bar, Text& label, int part, int whole) {
    bar.size = static_cast<float>(part) / static_cast<float>(whole);
    label.text = fmt::format("{}/{}", part, whole);
}

} // namespace

void TravelItem::start() {
    const auto& stages = DataSaver::instance->passedLevelsStars;
    const int stage = object().siblingIndex();
    log::info("{}GEEST", std::ssize(stages) - 1);
    bool open = stage == 0;
    // A stage equal to the list's size has no entry yet but can still open, since only the one
    // before it is read.
    if (stage > 0 && stage <= std::ssize(stages)) {
        // The placeholder counts too, so a stage opens with the last tournament of the one before still to play.
        const auto cups = std::ssize(stages[stage - 1]) / kLevelsPerCup;
        log::info("PreviousStars:{}", cups);
        open = cups >= reqCups;
    }
    if (!open) return;

    UnlockThisOne(stage);
    goButton->onClick([this, stage] {
        if (stage == DataSaver::instance->currentStage) {
            onStay.raise();
        } else {
            GoToStage(stage);
        }
    });
    // Has to follow UnlockThisOne, because at() throws for a stage without an entry.
    showProgress(stages.at(stage));
}

void TravelItem::UnlockThisOne(int stage) const {
    listOfStage(DataSaver::instance->passedLevelsStars, stage);
    listOfStage(DataSaver::instance->passedLevelsSkillLevel, stage);
    goButton->interactable = true;
    contentLocked->setActive(false);
    content->setActive(true);
}

void TravelItem::showProgress(const std::vector<int>& stars) const {
    // Here the placeholder is left out: 21 entries mean 20 passed levels, and an empty list means
    // none.
    const int passed = std::max(static_cast<int>(stars.size()) - 1, 0);
    showShare(*cupsBar, *cupsText, passed / kLevelsPerCup, reqCups);
    // Counting back from the end skips the placeholder at the front.
    showShare(*starsBar, *starsText, std::accumulate(stars.end() - passed, stars.end(), 0),
              kMaxStars * kLevelsPerCup * reqCups);
}

void TravelItem::GoToStage(int stageNumber) {
    // Set before the load, so that the scene starts with the new stage.
    DataSaver::instance->currentStage = stageNumber;
    // Where one stage's map was scrolled to means nothing on another's.
    ScrollMapPosition::saved = false;
    loadBehindLoadingScreen("Home");
}

} // namespace tc
