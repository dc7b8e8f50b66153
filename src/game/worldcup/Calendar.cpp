/*
 * Picks a fixture by its position among the calendar rows of the wanted phase, so the order of
 * rows within a phase matters. The table is expected to hold 48 + 15 = 63 rows.
 */
#include "game/worldcup/Calendar.h"

#include "engine/assets/Table.h"

namespace tc {

std::optional<Fixture> findFixture(CupPhase phase, int match) {
    constexpr int kAllMatches = kGroupMatches + 8 + 4 + 2 + 1;
    const Table calendar = Table::load("calendar");
    calendar.expectRows(kAllMatches);

    std::vector<Fixture> fixtures;
    for (const Table::Row& row : calendar) {
        const int rowPhase = row.choice("phase", {"groups", "last 16", "quarters", "semis", "final"});
        const Fixture fixture{row.text("day") + ", " + row.text("year"), row.integer("venue", 0, kVenueCount - 1)};
        if (static_cast<CupPhase>(rowPhase) == phase) fixtures.push_back(fixture);
    }

    const int index = isKnockout(phase) ? match / 2 : match;
    // Places 6 and 7 of a knockout list both lead to fixture 3. The test is on match itself
    // because -1 / 2 is 0, which would pass for the first fixture.
    if (match < 0 || index >= std::ssize(fixtures)) return std::nullopt;
    return fixtures[index];
}

} // namespace tc
