/*
 * Drives small prompts from the player's state. The tip and the coin badge are decided once, on
 * enabling and on starting, while the mission badge and the level caption are checked every frame.
 */
#include "game/home/menus/Hints.h"

#include "engine/animation/Animation.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/career/LevelTable.h"
#include "game/core/DataSaver.h"
#include "game/core/Localization.h"
#include "game/home/menus/Progress.h"
#include "platform/social/Social.h"

namespace tc {

void TipsShower::onEnable() {
    // The first tip asks the player to sign in.
    const int tip = rng().range(social().isSignedIn() ? 1 : 0, numTips);
    // The upper bound is exclusive, so the tip is 0 to 6, or 1 to 6 when signed in.
    object().require<Text>().text = localized("Tips." + std::to_string(tip));
}

Routine Exclamation1::check() const {
    co_await seconds(1);
    const DataSaver& player = *DataSaver::instance;
    if (!hoardsCoins(player.coins, player.completedLevels)) co_return;
    object().require<Image>().setEnabled(true);
    co_await seconds(1);
    sibling().require<Animation>().play();
}

void Exclamation1::StopAnim() const {
    sibling().require<Animation>().stop();
    // Stopping can leave the object in mid-movement, so its pose is put back by hand.
    sibling().setLocalScale(1);
    sibling().setLocalRotation({});
    sibling().setLocalPosition({});
}

Object& Exclamation1::sibling() const {
    return Ref { object().parent() } -> child(1);
}

void Exclamation4::update() { object().require<Image>().setEnabled(missionComplete(*DataSaver::instance)); }

void NextLevelCaption::update() {
    const DataSaver& player = *DataSaver::instance;
    // A new player's 0 becomes 1, and a result past the stage's end is held at kLevelsPerStage.
    const int level = std::clamp(nextLevelOf(player), 1, kLevelsPerStage);
    if (level == level_ && player.GameLanguage == language_) return;
    level_ = level;
    language_ = player.GameLanguage;
    object().require<Text>().text = localized("Modo.Level", std::to_string(level));
}

} // namespace tc
