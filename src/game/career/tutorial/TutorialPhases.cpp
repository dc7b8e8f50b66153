/*
 * Reads the lessons' table into a list, one entry for each row, and keeps it for later callers.
 */
#include "game/career/tutorial/TutorialPhases.h"

#include "engine/assets/Table.h"

namespace tc {

namespace {

constexpr float kBallHeight = 0.16F;

// The objective's names stand in the order of ObjetivosNewTuto, because a choice's place becomes
// the enum value: area, at index 2, gives Meter100Puntos.
std::vector<TutorialPhase> readPhases() {
    std::vector<TutorialPhase> phases;
    for (const Table::Row& row : Table::load("tutorial")) {
        phases.push_back({
            .hasGoalKeeper = row.flag("keeper"),
            .hasGradas = row.flag("stands"),
            .hasSuperShoot = row.flag("fireball"),
            .hasButtons = row.flag("buttons"),
            .hasWall = row.flag("wall"),
            .fingerAnimName = row.text("finger"),
            .shootingPos = {row.number("x", -15, 15), kBallHeight, row.number("z", -30, -11)},
            .hasPoints = row.flag("points"),
            .objetivo = ObjetivosNewTuto{row.choice("objective", {"none", "goal", "area", "fireball"})},
            .marcadoresPuntuacion = row.flag("markers"),
            .tutorialText = row.text("text"),
        });
    }
    return phases;
}

} // namespace

// The table is read on the first call; later calls return the same list.
const std::vector<TutorialPhase>& tutorialPhases() {
    static const std::vector<TutorialPhase> phases = readPhases();
    return phases;
}

} // namespace tc
