// Rushes its object to a point, facing it on the way.
#pragma once

#include "engine/scene/Object.h"

#include <optional>
#include <vector>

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

/// Marks the ball for the scene's tools. The shot controller places the ball; this holds no state of its own.
class BallPositionScript final : public Component {};

/// The markers of a drawn path's points, which a developer can pick out together in the scene. It moves none of them.
class MyMultiSelection final : public Component {
public:
    std::vector<Ref<Object>> _gos;
    int count = 0;
};

} // namespace tc
