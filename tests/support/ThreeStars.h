#pragma once

#include "client/ScriptedPlayer.h"
#include "support/PassAds.h"
#include "support/PreparedSave.h"

namespace tc {

/// Two levels passed and level 3 next, with the chest one star short of full and the mission about to be done: three
/// stars there open the chest and finish the mission.
inline SaveClass oneStarShortOfTheChest() {
    SaveClass save = careerSave(2);
    save.passedLevelsStars[0][1] = 3;
    save.savedAllStars = 5;
    save.currMissionCounter = 1000;
    return save;
}

/// Plays the level in hand to three stars with a steady foot, collects the prize wheel and the result, and comes home
/// past the ads and the daily shot.
inline void winWithThreeStarsAndComeHome(Playtest& game) {
    ScriptedPlayer player{game, {.error = 0}};
    while (!game.state()["level"]["gameDone"]) {
        player.kickWell();
        game.ask("until 6 ready");
    }
    // Three stars spin the prize wheel first.
    game.tap("PrizeWheel/Buttons/Collect", 30);
    game.tap("Result/Panel/Collect", 30);
    passAdsUntil(game, "scene Home");
    declineDailyShot(game);
}

} // namespace tc
