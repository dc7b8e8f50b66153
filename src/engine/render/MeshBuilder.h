// Builds one mesh out of many shapes. Set the pen (`transform`, `color`, `part`), then add shapes.
#pragma once

#include "engine/render/Mesh.h"

#include <functional>
#include <span>

namespace tc {

class MeshBuilder {
public:
    Mat4 transform;
    Color color = kWhite;
    /// Which material the triangles are for.
    int part = 0;

    /// Moved and tinted by the pen. Answers the vertex's index.
    std::uint32_t vertex(Vertex source);
    void triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);

    /// Corners as seen from the front: bottom left, top left, top right, bottom right.
    MeshBuilder& quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Rect uv = {{0, 0}, {1, 1}});
    /// Upright, facing -z.
    MeshBuilder& card(Vec2 size, Vec3 centre = {});
    MeshBuilder& box(Vec3 size, Vec3 centre = {});
    MeshBuilder& sphere(float radius, Vec3 centre = {}, int segments = 24);
    /// Closed at both ends.
    MeshBuilder& cylinder(Vec3 from, Vec3 to, float radius, int segments = 12);
    /// A ring round the z axis.
    MeshBuilder& torus(float radius, float tubeRadius, int segments = 32, int tubeSegments = 10);
    /// An outline of (radius, height) points, from the bottom up, spun round the y axis.
    MeshBuilder& lathe(std::span<const Vec2> outline, int segments = 24);
    /// A sheet of cells; `vertexAt` gets 0..1 to the right and 0..1 upwards, as seen from the front.
    MeshBuilder& grid(Size cells, const std::function<Vertex(Vec2)>& vertexAt);

    /// Hands the mesh over, without the room its lists grew beyond what they hold, and starts an empty one.
    MeshPtr finish();

private:
    MeshPtr mesh_ = std::make_shared<Mesh>();
};

} // namespace tc
