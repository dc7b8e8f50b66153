// A box of the pyramid or a block of the steel wall. A box scores once, when it first touches the ground.
#pragma once

#include "engine/render/Material.h"
#include "engine/scene/World.h"

namespace tc {

class BoxScript final : public Component {
public:
    static constexpr int kPoints = 25;

    /// It does not score, or has already.
    bool GroundObject = false;

    /// Left in the air where a box scores.
    Template scoreLabel;

    /// Makes it a block of this size, which deadens the ball and does not give way.
    void turnToSteel(MaterialPtr steel, Vec3 size);
    void onCollisionEnter(const Collision& collision) override;
};

} // namespace tc
