#include "scenes/worldcup/Teams.h"

#include "engine/scene/World.h"
#include "game/worldcup/Calendar.h"
#include "game/worldcup/GameManager.h"
#include "scenes/figure/KitPainter.h"

namespace tc {

namespace {

TeamInfo readTeam(const Table::Row& row, int key) {
    const Color trim = row.color("trim");
    return {.name = row.text("name"),
            .nameAbreviado = row.text("short"),
            .key = key,
            .bandera = assets::texture("Flags/" + row.text("flag")),
            .camiseta = paintShirt({readKitPattern(row, "pattern"), row.color("shirt"), row.color("second"), trim}),
            .pantalon = paintShorts(row.color("shorts"), trim),
            .calcetines = paintSocks(row.color("socks"), trim),
            .botas = paintBoots(row.color("boots"), trim),
            .dificultadIA = row.integer("strength", 1, kTopStrength)};
}

} // namespace

TeamTable loadTeams() {
    const Table table = Table::load("teams");
    table.expectRows(kTeamCount);
    TeamTable teams;
    for (int key = 0; key < kTeamCount; ++key) teams.at(key) = readTeam(table.rows().at(key), key);
    return teams;
}

void storeGameManager(World& world) {
    world.storeTemplate(std::string{GameManager::prefab.Name},
                        [](Object& object) { object.add<GameManager>().equiposMundial = loadTeams(); });
}

void checkWorldCupContent() {
    loadTeams();
    findFixture(CupPhase::Final, 0);
}

} // namespace tc
