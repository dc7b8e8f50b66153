/*
 * Fills a group's six match lines from the schedule and the stored results.
 */
#include "game/worldcup/offline/PanelNextMatch.h"

#include "engine/ui/Text.h"
#include "game/worldcup/GameManager.h"
#include "game/worldcup/offline/GroupStage.h"
#include "game/worldcup/offline/Pager.h"

namespace tc {

void PanelNextMatch::ActuPanel(int grupo) const {
    const DataMundial& cup = gameManager().dataMundial;
    // Matchdays count from 1 and pages from 0; after the last matchday jumpTo stops at the last
    // card.
    scrollPartidos->jumpTo(cup.jornada - 1);

    const auto showTeam = [&](const TeamLabel& label, int place) {
        const int key = cup.group(grupo).at(place).key;
        label.show(key, key == cup.keyPlayer ? destacarColor : kWhite);
    };
    for (int match = 0; match < kMatchesPerGroup; ++match) {
        const Line& line = partidos.at(match);
        showTeam(line.first, kSchedule.at(match).first);
        showTeam(line.second, kSchedule.at(match).second);
        // On matchday 2, matches 0 and 1 are played and 2 to 5 are not. Results lie group by
        // group, so match 3 of group 2 is at 15.
        const bool played = match / 2 + 1 < cup.jornada;
        line.result->text = played ? cup.PlayerGroupResults.at(grupo * kMatchesPerGroup + match) : "VS.";
    }
}

} // namespace tc
