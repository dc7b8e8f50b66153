// Triangles. One whose corners run clockwise faces the viewer.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/GpuHandle.h"

#include <array>
#include <memory>
#include <vector>

namespace tc {

struct Vertex {
    Vec3 position;
    Vec3 normal = kUp;
    Vec2 uv{0, 0};
    std::uint32_t color = kWhite.packed();
    /// For a skinned mesh: up to four bones, with weights that add up to 1.
    std::array<std::uint8_t, 4> bones{};
    Vec4 weights{1, 0, 0, 0};
};

class Mesh {
public:
    std::vector<Vertex> vertices;
    /// Three indices for each triangle; one list for each material.
    std::vector<std::vector<std::uint32_t>> parts;

    /// Call after changing a mesh that has been drawn or measured.
    void changed() { uploaded_ = measured_ = false; }
    const Bounds& bounds() const;

    /// Draws one part, or all of them for a negative index. Answers the number of triangles.
    int draw(int part);

private:
    void upload();

    GpuHandle layout_;
    GpuHandle vertexBuffer_;
    GpuHandle indexBuffer_;
    mutable Bounds bounds_;
    mutable bool measured_ = false;
    bool uploaded_ = false;
};

using MeshPtr = std::shared_ptr<Mesh>;

} // namespace tc
