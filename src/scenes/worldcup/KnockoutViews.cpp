/*
 * Builds the knockout stage twice over: a view of its own for each round, and a bracket with all
 * the rounds on one board. Both go through kKnockoutRounds and use roundIndex() to pick names,
 * sizes and the controller's slots, so the arrays here must keep that order. The flags and names
 * are blank, and are stored in the order of a round's list of teams. In the bracket,
 * slotPosition() places both the sockets and the ends of the branches.
 */
#include "engine/ui/Polyline.h"
#include "game/worldcup/offline/TournamentController.h"
#include "scenes/worldcup/CupLook.h"
#include "scenes/worldcup/CupViews.h"

namespace tc {

namespace {

using cupLook::kCardWidth;
using RoundView = TournamentController::RoundView;

// Used for the objects of the round views and of the bracket's columns alike.
constexpr std::array kRoundNames{"Octavos", "Cuartos", "Semis", "Final"};
constexpr std::array kRoundTitles{"Mundial.RoundOf16", "Mundial.QuarterFinals", "Mundial.SemiFinals", "Mundial.Final"};

void addTrophy(Object& parent, Vec2 position, float height) {
    kit::rays(parent, place::centre(position, Vec2{height * 1.6F}));
    kit::picture(parent, "Trophy", "WorldCup/trophy", place::centre(position, Vec2{height}));
}

void addTies(Object& root, RoundView& view, int index) {
    // The fewer the ties, the more room there is for them and for what they are played for.
    constexpr std::array kRowHeights{41.0F, 52.0F, 62.0F};
    // There are three entries, for the rounds before the final. The final has addFinalists()
    // instead, and its index would be out of range here.
    constexpr std::array kTrophyHeights{0.0F, 124.0F, 200.0F};
    const Vec2 rowSize{kCardWidth, kRowHeights.at(index)};
    const float trophy = kTrophyHeights.at(index);
    if (trophy > 0) addTrophy(root, {0, 186 - trophy / 2}, trophy);

    // The trophy takes its height from the top, and the foot of the list stays at -190. For the
    // round of 16, eight rows of 41 with seven gaps of 7 need 377 of the 384.
    Object& rows = addRect(root, "Ties", place::centre({0, 2 - trophy / 2}, {kCardWidth, 384 - trophy}));
    rows.add<LayoutGroup>(LayoutGroup::Flow::Column, 7.0F);
    for (int tie = 1; tie <= teamsIn(kKnockoutRounds.at(index)) / 2; ++tie) {
        Object& row = kit::shape(rows, "Tie " + std::to_string(tie), place::centre({}, rowSize), kit::kPanel, 12)
                          .outlined(kit::kPanelEdge, 1.2F)
                          .object();
        const cupLook::Fixture line = cupLook::fixture(row, 40);
        // Two entries for a tie but one row, so the tie at row 3 has entries 6 and 7.
        view.entries.insert(view.entries.end(), {line.first, line.second});
        view.rows.emplace_back(row);
    }
    // One marker serves the whole round, 1.5 larger than a row on every side. It is a child of the
    // root and not of the rows, so the layout does not give it a place in the list.
    view.marker = kit::shape(root, "Marker", place::centre({}, rowSize + 3.0F), cupLook::kHighlight.withAlpha(0.1F), 13)
                      .outlined(cupLook::kHighlight, 2.5F)
                      .object();
}

void addFinalists(Object& root, RoundView& view) {
    addTrophy(root, {0, 78}, 216);
    Object& card = kit::panel(root, "Tie", place::centre({0, -112}, {kCardWidth, 138})).object();
    // The final fills the entries but neither the rows nor the marker of its view.
    view.entries = {cupLook::crest(card, "First", {-88, 16}, 92, 124),
                    cupLook::crest(card, "Second", {88, 16}, 92, 124)};
    kit::title(card, "Versus", kit::literal("VS."), place::centre({0, 16}, {66, 44}), 30).colored(kit::kGold);
}

/// The first half of a round's list runs down the bracket's left side, and the second half down its right.
Vec2 slotPosition(int round, int slot) {
    constexpr std::array kColumnX{141.0F, 99.0F, 76.0F, 33.0F};
    constexpr float kHeight = 376;
    const int perSide = teamsIn(kKnockoutRounds.at(round)) / 2;
    // Slots sit in the middle of equal shares of the height, which puts a winner halfway between
    // the two slots that feed it. In the round of 16, slots 0 and 1 are at 164.5 and 117.5, and
    // slot 0 of the next round is at 141.
    const float down = (static_cast<float>(slot % perSide) + 0.5F) / static_cast<float>(perSide);
    return {slot < perSide ? -kColumnX.at(round) : kColumnX.at(round), kHeight * (0.5F - down)};
}

void addBranch(Object& lines, int round, int slot) {
    const Vec2 from = slotPosition(round, slot);
    // Neighbours meet in the same slot of the next round: 0 and 1 lead to 0, 8 and 9 to 4. Halving
    // also keeps a team on its side of the bracket.
    const Vec2 to = slotPosition(round + 1, slot / 2);
    // The early rounds go inwards first and then up or down to the next flag. The semi-finals turn
    // the other way, down or up their own column and then across to the finalist, whose flag is at
    // mid-height.
    const float corner = round == 2 ? from.x : to.x;
    auto& line = addRect(lines, "Branch", place::centre({}, {})).add<Polyline>();
    line.points = {from, {corner, round == 2 ? to.y : from.y}, to};
    line.width = 2;
    line.color = kit::kPanelEdge;
}

} // namespace

void addRoundViews(Object& column, TournamentController& cup) {
    for (const CupPhase round : kKnockoutRounds) {
        const int index = roundIndex(round);
        Object& root = addRect(column, kRoundNames.at(index));
        RoundView& view = cup.rounds.at(index);
        view.root = root;
        round == CupPhase::Final ? addFinalists(root, view) : addTies(root, view, index);
        cupLook::heading(root, kRoundTitles.at(index));
    }
}

void addBracket(Object& column, TournamentController& cup) {
    cupLook::heading(column, "Mundial.Bracket");
    Object& board = kit::panel(column, "Board", place::centre({0, 2}, {330, 386})).object();
    addTrophy(board, {0, 98}, 112);
    cupLook::mascot(board, place::centre({4, -106}, {104, 104}));

    // The sockets come before the columns of flags, to lie beneath them. A socket is also added
    // after the branches that end on it, and so covers their ends.
    Object& sockets = addRect(board, "Sockets");
    for (const CupPhase round : kKnockoutRounds) {
        const int index = roundIndex(round);
        const float width = round == CupPhase::Final ? 54 : 36;
        TournamentController::BracketColumn& flags = cup.columns.at(index);
        flags.root = addRect(board, kRoundNames.at(index));
        for (int slot = 0; slot < teamsIn(round); ++slot) {
            // The final has no next round, and slotPosition() has no column for one.
            if (round != CupPhase::Final) addBranch(sockets, index, slot);
            const Vec2 position = slotPosition(index, slot);
            kit::shape(sockets, "Socket", place::centre(position, {width, width * 0.75F}), kit::kInk, 5)
                .outlined(kit::kPanelEdge, 1.2F);
            flags.flags.emplace_back(cupLook::flag(*flags.root, "Flag", {0.5F, 0.5F}, position, width));
        }
    }
    // The bracket is the whole column, so the controller gets the column itself and not a view
    // inside it.
    cup.cuadroObj = column;
}

} // namespace tc
