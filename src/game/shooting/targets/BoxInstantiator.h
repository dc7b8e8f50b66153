// Stacks the pyramid of the box mode, a row at a time, on a base of steel.
#pragma once

#include "engine/render/Material.h"
#include "engine/scene/World.h"

namespace tc {

class BoxInstantiator final : public Component {
public:
    /// In the bottom row, and as many rows.
    int Boxes = 0;
    /// Where in the world the pyramid may stand.
    std::vector<Vec3> positions;
    MaterialPtr SteelMaterial;
    /// A one-metre box with a `BoxScript`.
    Template prefab;

private:
    void start() override;
    Routine build();
};

/// Clears the pitch for the box mode; in every other mode it hides its own children instead.
class BoxMain final : public Component {
public:
    std::vector<Ref<Object>> ToDesactivate;
    /// Others still refer to this one, so it is only moved out of sight.
    Ref<Object> Tomove;
    Ref<Object> Tomove2;

private:
    void start() override;
};

} // namespace tc
