/*
 * Reads the player's stars, levels and trophies and sets locks, the path line and trophy parts to
 * match. Nothing here watches for changes, so a new value shows when the objects start again.
 */
#include "game/career/map/MapDecorations.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Polyline.h"
#include "engine/ui/Text.h"
#include "game/core/DataSaver.h"

#include <fmt/core.h>

namespace tc {

void StarsReqForNextStage::start() {
    const int stars = DataSaver::instance->allStars;
    MyText->text = fmt::format("{}/{}", stars, reqstars);
    if (stars < reqstars) return;
    Lock->setActive(false);
    MyButton->interactable = true;
    object().setActive(false);
}

void LockerScript::start() {
    // By then the map has counted the completed levels.
    constexpr float kDelay = 0.5F;
    after(kDelay, [this] {
        // A lock for level 10 stays hidden from 9 completed levels on.
        if (DataSaver::instance->completedLevels >= UnlockLevel - 1) return;
        for (Object* lock : object().children()) lock->setActive(true);
        object().parent()->require<Graphic>().raycastTarget = false;
    });
}

void LineCreator::start() {
    auto& line = object().require<Polyline>();
    line.points.clear();
    // Goes by number and not by child order; each number up to the child count needs a button of
    // that name.
    for (int level = 1; level <= LevelsParent->childCount(); ++level) {
        const Ref<Object> button = LevelsParent->find(fmt::format("Level ({})", level));
        // The line's points are in this object's space, so the button's position is converted.
        line.points.emplace_back(object().pointToLocal(button->position()));
    }
}

int trophiesOfStage() {
    const DataSaver& player = *DataSaver::instance;
    const bool listed = player.currentStage >= 0 && player.currentStage < std::ssize(player.trophys);
    return listed ? player.trophys[player.currentStage] : 0;
}

void TrophyFragments::start() {
    // Two trophies and five parts switch on the first two; surplus trophies are ignored.
    for (int i = 0; i < std::ssize(Parts) && i < trophiesOfStage(); ++i) Parts[i]->setEnabled(true);
}

} // namespace tc
