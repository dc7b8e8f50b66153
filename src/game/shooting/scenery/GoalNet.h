// Makes the net give: each side of it is a taut sheet that bulges where the ball hits, ripples and settles.
// It only watches the ball; stopping it is the colliders' work.
#pragma once

#include "engine/render/Mesh.h"
#include "engine/scene/Event.h"
#include "engine/scene/Object.h"

namespace tc {

class GoalNet final : public Component {
public:
    /// A run of the mesh's vertices that makes a grid, row by row. Its edges are tied down.
    struct Sheet {
        int firstVertex;
        Size cells;
        Vec3 outwards;
    };

    GoalNet(MeshPtr mesh, std::vector<Sheet> sheets);

    /// The vertex colour of the net where it bulges this far: stretched cords catch the light.
    static Color shadeOf(float bulge) { return kWhite.withAlpha(lerp(0.48F, 1.0F, std::abs(bulge) / 0.6F)); }

    Ref<Object> ball;
    Event<> onHit;

private:
    /// One vertex of the mesh, which moves only along its sheet's `outwards`.
    struct Knot {
        Vec3 rest;
        float bulge = 0;
        float speed = 0;
    };

    void lateUpdate() override;
    void feelBall(float elapsed);
    /// Answers whether the ball was near enough to move it.
    bool push(const Sheet& sheet, Vec3 point, Vec3 velocity);
    void ripple(const Sheet& sheet, float step);
    void shapeMesh();

    MeshPtr mesh_;
    std::vector<Sheet> sheets_;
    std::vector<Knot> knots_;
    /// The ball can touch the net only inside this.
    Bounds reach_;
    Vec3 lastSeen_;
    float restlessFor_ = 0;
};

} // namespace tc
