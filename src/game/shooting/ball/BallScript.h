// Rushes its object to a point, facing it on the way.
#pragma once

#include "engine/scene/Object.h"

#include <optional>

namespace tc {

class BallScript final : public Component {
public:
    void MoveHere(Vec3 point) { ThisPos = point; }

private:
    static constexpr float kSpeed = 100;

    void update() override {
        if (!ThisPos) return;
        object().setLocalPosition(moveTowards(object().localPosition(), *ThisPos, kSpeed * Time::delta()));
        if (!samePoint(object().position(), *ThisPos)) object().lookAt(*ThisPos);
    }

    std::optional<Vec3> ThisPos;
};

} // namespace tc
