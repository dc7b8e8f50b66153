/*
 * Copies the player's stock into the top bar each frame, and swaps a heart icon between its broken
 * and whole sprites.
 */
#include "game/home/menus/HeartDisplays.h"

#include "engine/animation/Animation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/DataSaver.h"

#include <fmt/core.h>

namespace tc {

void TopPannelInfo::update() {
    const DataSaver& player = *DataSaver::instance;
    CoinsText->text = fmt::format("{}", player.coins);
    SuperShotsText->text = fmt::format("{}", player.superShots);
    LivesText->text = fmt::format("{}/{}", player.hearts, player.maxHearts);
}

void CheckForLives::start() {
    after(0.5F, [this] {
        // Read half a second after the start, so hearts gained in that time prevent the break.
        if (!DataSaver::instance || DataSaver::instance->hearts != 0) return;
        object().require<Image>().sprite = BrokenHeart;
        object().require<Animation>().play("LonelyStarAnim");
    });
}

// Changes the sprite only; the clip is left as it is.
void CheckForLives::ResetBrokenHeart() const {
    if (DataSaver::instance->hearts > 0) object().require<Image>().sprite = Heart;
}

} // namespace tc
