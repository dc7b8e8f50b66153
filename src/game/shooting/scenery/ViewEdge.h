// Keeps an object at the edge of the view of the camera it hangs from, whatever the shape of the window.
// Its parent must lie straight ahead of that camera, as its child.
#pragma once

#include "engine/scene/Object.h"

namespace tc {

class ViewEdge final : public Component {
public:
    /// From (-1, -1) at the bottom left of the view to (1, 1) at the top right.
    explicit ViewEdge(Vec2 place) : place_(place) {}

private:
    void update() override;

    Vec2 place_;
};

} // namespace tc
