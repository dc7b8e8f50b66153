/*
 * Draws a small framed goal divided into six parts, and asks a temporary `Objective` which of them
 * to paint gold.
 */
#include "scenes/career/GoalDiagram.h"

#include "game/career/challenge/ChallengeLevelSettings.h"
#include "scenes/kit/Kit.h"

namespace tc {

Object& addGoalDiagram(Object& parent, Area area, const Place& where) {
    Object& goal = addRect(parent, "Goal", where);
    kit::shape(goal, "Frame", place::fill(), kWhite, 2.5F);
    Object& mouth = kit::shape(goal, "Mouth", place::fill(2, -0.5F, 2, 2), kit::kWell).object();

    // The edges are fractions of the mouth, counted from the lower left. `kParts` must follow the
    // same order, row by row: index 4 gives column 1 and row 1, the cell from 0.26 to 0.74 across
    // and 0.56 to 1 up, which is `Area::Top`.
    constexpr std::array kColumns{0.0F, 0.26F, 0.74F, 1.0F};
    constexpr std::array kRows{0.0F, 0.56F, 1.0F};
    constexpr std::array kParts{Area::Left, Area::Normal, Area::Right, Area::CornerLeft, Area::Top, Area::CornerRight};
    const ChallengeLevelSettings::Objective objective{.area = area};
    for (std::size_t i = 0; i < kParts.size(); ++i) {
        const Place cell{
            {kColumns.at(i % 3), kRows.at(i / 3)}, {kColumns.at(i % 3 + 1), kRows.at(i / 3 + 1)}, {}, {-1.2F, -1.2F}};
        kit::shape(mouth, "Part", cell,
                   objective.isServedBy(kParts.at(i)) ? kit::kGold : Gradient{Color::hex(0x24407F)}, 1);
    }
    return goal;
}

} // namespace tc
