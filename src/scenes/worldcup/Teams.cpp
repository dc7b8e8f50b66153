/*
 * Turns the tables "teams" and "premium" into team data with painted kits, and stores a template
 * whose builder puts both on a GameManager. checkWorldCupContent runs the same loaders, so faulty
 * content shows up without a match being played.
 */
#include "scenes/worldcup/Teams.h"

#include "engine/core/Fault.h"
#include "engine/scene/World.h"
#include "game/home/wardrobe/ExtrasVestuario.h"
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

/// Entry 0 stays the national kit.
std::vector<EquipacionPremium> loadPremiumKits() {
    // The blank first entry shifts the table by one: its first row becomes kit 1.
    std::vector<EquipacionPremium> kits(1);
    for (const Table::Row& row : Table::load("premium")) {
        const Color trim = row.color("trim");
        kits.push_back({paintShirt({readKitPattern(row, "pattern"), row.color("shirt"), row.color("second"), trim,
                                    row.integer("number", 0, 99)}),
                        paintShorts(row.color("shorts"), trim), paintSocks(row.color("socks"), trim)});
    }
    return kits;
}

} // namespace

TeamTable loadTeams() {
    const Table table = Table::load("teams");
    table.expectRows(kTeamCount);
    TeamTable teams;
    // A team's key is its row's position, so reordering the table gives teams other keys. The row
    // count is checked first because the loop reads exactly kTeamCount rows.
    for (int key = 0; key < kTeamCount; ++key) teams.at(key) = readTeam(table.rows().at(key), key);
    return teams;
}

void storeGameManager(World& world) {
    world.storeTemplate(std::string{GameManager::prefab.Name}, [](Object& object) {
        auto& manager = object.add<GameManager>();
        manager.equiposMundial = loadTeams();
        manager.equipacionPremium = loadPremiumKits();
    });
}

// The loaded values are dropped, as the calls matter here for what they throw.
void checkWorldCupContent() {
    loadTeams();
    // The size counts the blank entry 0 along with the table's rows.
    if (loadPremiumKits().size() != PremiumVestuario::kKits) throw FatalError("There are six premium kits");
    findFixture(CupPhase::Final, 0);
}

} // namespace tc
