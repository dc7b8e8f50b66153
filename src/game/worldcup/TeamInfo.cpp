/*
 * Builds the team table from the "teams" asset, where a row's position becomes the team's key: the
 * first row is 0 and the last of 32 is 31.
 */
#include "game/worldcup/TeamInfo.h"

#include "engine/assets/Table.h"

namespace tc {

TeamTable loadTeams() {
    const Table table = Table::load("teams");
    table.expectRows(kTeamCount);

    TeamTable teams;
    for (int key = 0; const Table::Row& row : table) {
        TeamInfo& team = teams.at(key);
        team.key = key++;
        team.name = row.text("name");
        team.nameAbreviado = row.text("short");
        team.dificultadIA = row.integer("strength", 1, kTopStrength);
        team.bandera = assets::texture("Flags/" + row.text("flag"));
    }
    return teams;
}

} // namespace tc
