/*
 * Builds the group stage: a pager with a table for each group, and below it a pager with a card
 * for each matchday. Both are scroll views with a Pager on the same object, which addPager()
 * makes, addPage() fills and addArrows() turns. The cells are left blank and stored by index, the
 * tables' in the controller and the matches' in a PanelNextMatch, so these indices are the
 * contract with the code that writes the results.
 */
#include "game/worldcup/offline/Pager.h"
#include "game/worldcup/offline/PanelNextMatch.h"
#include "game/worldcup/offline/TournamentController.h"
#include "scenes/worldcup/CupLook.h"
#include "scenes/worldcup/CupViews.h"

namespace tc {

namespace {

using cupLook::kCardWidth;
using cupLook::kColumnWidth;
using kit::literal;

/// A table's columns of figures, and where their middles are from its rows' right edge.
constexpr std::array kFigureKeys{"Mundial.Points", "Mundial.Played", "Mundial.Won", "Mundial.Drawn", "Mundial.Lost"};
// One place for each key above, in the same order. The loops below run over this array and index
// the other with it, so both must grow together.
constexpr std::array kFigureX{-118.0F, -88.0F, -64.0F, -40.0F, -16.0F};
constexpr float kRowWidth = kCardWidth - 16;
// A row is 4 lower than the pitch, which is the gap between rows.
constexpr float kRowPitch = 38;

Pager& addPager(Object& parent, std::string name, float y, float height, int pages) {
    // Each page takes a full column width of the content, so three pages make it 1014 long.
    const float length = kColumnWidth * static_cast<float>(pages);
    ScrollView& view =
        kit::scrollView(parent, std::move(name), place::centre({0, y}, {kColumnWidth, height}), kHorizontal, length);
    return view.object().add<Pager>(pages);
}

Object& addPage(const Pager& pager, std::string name, int page) {
    // Works only on a pager from addPager(), which put the ScrollView on the same object.
    const RectTransform& content = *pager.object().require<ScrollView>().content;
    // The card stands in the middle of its page: page 0 is centred at 169 and page 1 at 507. As a
    // card is 22 narrower than a page, 11 stays free on either side.
    const Place where =
        place::left({kColumnWidth * (static_cast<float>(page) + 0.5F), 0}, {kCardWidth, content.size().y});
    return kit::shape(content.object(), std::move(name), where, kit::kPanel, 16)
        .outlined(kit::kPanelEdge, 1.5F)
        .object();
}

void addArrows(Object& parent, Pager& pager, Vec2 anchor, Vec2 right, float iconSize) {
    // `right` is the place of the right arrow, and the step mirrors it for the left one. The same
    // step is what the tap passes to Pager::turn. The tappable area is larger than the icon.
    for (const int step : {-1, 1}) {
        const Vec2 position{right.x * static_cast<float>(step), right.y};
        Object& arrow = addRect(parent, step < 0 ? "Previous" : "Next", place::at(anchor, position, {44, 34}));
        kit::icon(arrow, "Icon", step < 0 ? "back" : "next", place::centre({}, Vec2{iconSize}));
        kit::makeTappable(arrow).onClick(pager, &Pager::turn, step);
    }
}

TournamentController::TableRow addTableRow(Object& table, int rank) {
    const Place where = place::top({0, -44 - kRowPitch * static_cast<float>(rank)}, {kRowWidth, kRowPitch - 4});
    Object& row = kit::card(table, "Row " + std::to_string(rank + 1), where).object();
    // The first two ranks go through. The strip belongs to the rank and not to a team, so it stays
    // put when the teams in the table change places.
    if (rank < 2) kit::shape(row, "Qualifies", place::left({7, 0}, {4, 20}), kit::kGreen, 2);

    TournamentController::TableRow cells;
    // The flag covers 14 to 42 from the left, so the name starts at 48. It stops 134 short of the
    // right edge, just before the points, whose cell reaches to 130.
    cells.team = {kit::sentence(row, "Team", literal(), place::fill(48, 0, 134, 0), 13).aligned(Align::Start),
                  cupLook::flag(row, "Flag", {0, 0.5F}, {28, 0}, 28)};
    for (std::size_t i = 0; i < kFigureX.size(); ++i) {
        // The size of the literal counts its closing null, so it is 8 and also skips the dot:
        // "Mundial.Points" becomes "Points".
        const std::string name = std::string{kFigureKeys.at(i)}.substr(std::size("Mundial"));
        const Place cell = place::right({kFigureX.at(i), 0}, {24, 26});
        cells.figures.at(i) = i == 0 ? kit::title(row, name, literal(), cell, 18).colored(kit::kGold)
                                     : kit::sentence(row, name, literal(), cell, 14);
    }
    return cells;
}

void addTables(Object& view, TournamentController& cup) {
    Pager& pager = addPager(view, "Tables", 66, 184, kGroupCount);
    for (int group = 0; group < kGroupCount; ++group) {
        Object& table = addPage(pager, {static_cast<char>('A' + group)}, group);
        for (std::size_t i = 0; i < kFigureX.size(); ++i) {
            // The rows are 16 narrower than the table and centred in it, so their right edge is 8
            // further in. Taking off 8 sets each legend right above its figures.
            kit::sentence(table, "Legend", kFigureKeys.at(i), place::topRight({kFigureX.at(i) - 8, -15}, {26, 18}), 11)
                .colored(kit::kMist);
        }
        for (int rank = 0; rank < kGroupSize; ++rank) cup.tables.at(group).at(rank) = addTableRow(table, rank);
    }
    pager.pageChanged.subscribe(cup, &TournamentController::OnSliderGroupValueChange);
    cup.scrollGrupos = pager;

    // A single title stands outside the pager and serves all the groups, so its text has to follow
    // the page.
    cup.grupoMundialText = kit::title(view, "Group", literal(), place::centre({0, 177}, {170, 30}), 24);
    addArrows(view, pager, {0.5F, 0.5F}, {110, 177}, 26);
}

void addMatchdays(Object& view, TournamentController& cup) {
    Object& root = addRect(view, "Matchdays", place::centre({0, -104}, {kColumnWidth, 136}));
    auto& panel = root.add<PanelNextMatch>();
    panel.destacarColor = cupLook::kHighlight;
    Pager& pager = addPager(root, "Cards", 0, 136, kMatchdays);
    for (int day = 0; day < kMatchdays; ++day) {
        const std::string number = std::to_string(day + 1);
        Object& card = addPage(pager, "Jornada" + number, day);
        kit::title(card, "Title", "Mundial.Matchday" + number, place::top({0, -20}, {190, 24}), 17).colored(kit::kGold);
        for (const int match : {0, 1}) {
            // The rows cover 38 to 80 and 84 to 126 from the top of a card that is 136 high, below
            // the title, which ends at 32.
            const Place where = place::top({0, -59 - 46 * static_cast<float>(match)}, {kRowWidth, 42});
            Object& row = kit::card(card, "Match " + std::to_string(match + 1), where).object();
            const cupLook::Fixture line = cupLook::fixture(row, 70);
            // Two matches to a day in one flat list: day 1, match 0 is entry 2. Days count from 0
            // here, but from 1 in the names and translation keys.
            panel.partidos.at(2 * day + match) = {line.first, line.result, line.second};
        }
    }
    addArrows(root, pager, {0.5F, 1}, {126, -20}, 18);
    panel.scrollPartidos = pager;
    cup.panelNextMach = panel;
}

} // namespace

void addGroupView(Object& column, TournamentController& cup) {
    Object& view = addRect(column, "Liguilla");
    cupLook::heading(view, "Mundial.Groups");
    addTables(view, cup);
    addMatchdays(view, cup);
    cup.liguillaObj = view;
}

} // namespace tc
