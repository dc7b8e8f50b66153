// Bricks the goal up with three rows of steel, leaving two holes that change with every kick.
#pragma once

#include "engine/render/Material.h"
#include "engine/scene/World.h"

#include <array>

namespace tc {

class GoalSpotMode final : public Component {
public:
    /// In each row.
    int Boxes = 0;
    MaterialPtr SteelMaterial;
    /// A one-metre box with a `BoxScript`.
    Template prefab;
    /// One is put in each hole.
    std::array<Ref<Object>, 2> holeSigns;
    /// Has no place in this mode, nor in the post mode.
    Ref<Object> goalKeeper;

    void ResetWall();
    /// The middles of the holes, in the world. They may be one and the same.
    std::array<Vec3, 2> holes() const { return {placeOf(holes_[0]), placeOf(holes_[1])}; }

private:
    /// Along the row, and which row.
    using Cell = glm::ivec2;

    void start() override;
    Vec3 placeOf(Cell cell) const;
    Routine build();

    std::array<Cell, 2> holes_;
    RoutineHandle building_;
};

} // namespace tc
