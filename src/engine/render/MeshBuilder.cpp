/*
 * Turns shapes into vertices and triangles of one mesh. The shapes come down to grid(), which asks
 * a function for each vertex and joins the neighbours. Every vertex passes through vertex(), where
 * the pen's transform and colour are applied, and every triangle through triangle(), which files
 * it under the current part. Pen changes therefore affect only what is added later.
 */
#include "engine/render/MeshBuilder.h"

namespace tc {

namespace {

/// Level, and turning so that a rising `share` goes to the right as seen from outside.
Vec3 outwards(float share) { return {-std::sin(share * 2 * kPi), 0, std::cos(share * 2 * kPi)}; }

std::uint32_t tinted(std::uint32_t packed, Color tint) {
    const auto channel = [packed](int shift) { return static_cast<float>((packed >> shift) & 0xFF) / 255; };
    return (Color{channel(0), channel(8), channel(16), channel(24)} * tint).packed();
}

} // namespace

std::uint32_t MeshBuilder::vertex(Vertex source) {
    const Vec3 x = transform[0];
    const Vec3 y = transform[1];
    const Vec3 z = transform[2];
    // Cross products of the axes keep a normal perpendicular to its surface under uneven scaling,
    // where the plain matrix would tilt it. They shrink with the square of the scale: at 0.01 they
    // are 0.0001 long, which the factor below brings back to about 1.
    const Vec3 normal =
        glm::cross(y, z) * source.normal.x + glm::cross(z, x) * source.normal.y + glm::cross(x, y) * source.normal.z;
    source.normal = normalized(normal * 1e4F);
    source.position = transformPoint(transform, source.position);
    source.color = tinted(source.color, color);
    mesh_->vertices.push_back(source);
    return static_cast<std::uint32_t>(mesh_->vertices.size() - 1);
}

void MeshBuilder::triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    // Parts that were skipped stay as empty lists, so a part's index still matches its material's.
    if (part >= std::ssize(mesh_->parts)) mesh_->parts.resize(part + 1);
    mesh_->parts[part].insert(mesh_->parts[part].end(), {a, b, c});
}

// Needs at least one cell each way, as the position is divided by `cells`. `vertexAt` must not add
// vertices to this builder itself, because the indices count back from the newest one.
MeshBuilder& MeshBuilder::grid(Size cells, const std::function<Vertex(Vec2)>& vertexAt) {
    const auto stride = static_cast<std::uint32_t>(cells.x + 1);
    for (int row = 0; row <= cells.y; ++row) {
        for (int column = 0; column <= cells.x; ++column) {
            const std::uint32_t corner = vertex(vertexAt(Vec2{column, row} / Vec2{cells}));
            // The first row and column only supply corners. In a grid of 2 by 1 cells the stride
            // is 3, and corner 4 closes the first cell with 0, 3, 4 and 0, 4, 1.
            if (row == 0 || column == 0) continue;
            triangle(corner - stride - 1, corner - 1, corner);
            triangle(corner - stride - 1, corner, corner - stride);
        }
    }
    return *this;
}

// The pen keeps its settings for the next mesh.
MeshPtr MeshBuilder::finish() {
    mesh_->vertices.shrink_to_fit();
    for (auto& indices : mesh_->parts) indices.shrink_to_fit();
    return std::exchange(mesh_, std::make_shared<Mesh>());
}

MeshBuilder& MeshBuilder::quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Rect uv) {
    // The diagonals give a normal even where two neighbouring corners coincide.
    const Vec3 normal = normalized(glm::cross(normalized(c - a), normalized(d - b)));
    return grid({1, 1}, [&](Vec2 at) {
        return Vertex{lerp(lerp(a, d, at.x), lerp(b, c, at.x), at.y), normal, uv.at(at)};
    });
}

MeshBuilder& MeshBuilder::card(Vec2 size, Vec3 centre) {
    const Vec3 x = kRight * size.x / 2.0F;
    const Vec3 y = kUp * size.y / 2.0F;
    return quad(centre - x - y, centre - x + y, centre + x + y, centre + x - y);
}

MeshBuilder& MeshBuilder::box(Vec3 size, Vec3 centre) {
    // Each face gets four vertices of its own, so that normals stay flat and edges sharp.
    for (const Vec3& normal : {kRight, -kRight, kUp, -kUp, kForward, -kForward}) {
        const Vec3 up = normal.y == 0 ? kUp : kForward;
        const Vec3 middle = centre + normal * size / 2.0F;
        const Vec3 x = glm::cross(normal, up) * size / 2.0F;
        const Vec3 y = up * size / 2.0F;
        quad(middle - x - y, middle - x + y, middle + x + y, middle + x - y);
    }
    return *this;
}

// Rows run from the bottom pole to the top one. The first and last columns share their places but
// have u of 0 and 1, so the texture closes without running backwards.
MeshBuilder& MeshBuilder::sphere(float radius, Vec3 centre, int segments) {
    return grid({segments, segments / 2}, [&](Vec2 at) {
        const Vec3 normal = outwards(at.x) * std::sin(at.y * kPi) - kUp * std::cos(at.y * kPi);
        return Vertex{centre + normal * radius, normal, at};
    });
}

MeshBuilder& MeshBuilder::cylinder(Vec3 from, Vec3 to, float radius, int segments) {
    const Mat4 pen = transform;
    transform = pen * compose(from, fromToRotation(kUp, to - from));
    const float height = glm::distance(from, to);
    // Each pair of neighbouring points is one piece: the bottom cap, the side and the top cap.
    const std::array<Vec2, 4> outline{{{0, 0}, {radius, 0}, {radius, height}, {0, height}}};
    // Spun in three pieces, which keeps the rims sharp.
    for (std::size_t i = 0; i < 3; ++i) lathe(std::span{outline}.subspan(i, 2), segments);
    transform = pen;
    return *this;
}

MeshBuilder& MeshBuilder::torus(float radius, float tubeRadius, int segments, int tubeSegments) {
    // The ring is worked out round the y axis, then turned upright.
    const Quat standUp = angleAxis(90, kRight);
    return grid({segments, tubeSegments}, [&](Vec2 at) {
        const Vec3 normal = outwards(at.x) * std::cos(at.y * 2 * kPi) + kUp * std::sin(at.y * 2 * kPi);
        return Vertex{standUp * (outwards(at.x) * radius + normal * tubeRadius), standUp * normal, at};
    });
}

MeshBuilder& MeshBuilder::lathe(std::span<const Vec2> outline, int segments) {
    const int last = static_cast<int>(outline.size()) - 1;
    if (last < 1) return *this;
    return grid({segments, last}, [&](Vec2 at) {
        // Rounding undoes the division in grid(), which could leave an index just under its whole
        // number. The slope between the neighbours then smooths the normal along the outline.
        const int i = roundToInt(at.y * static_cast<float>(last));
        const Vec2 slope = outline[std::min(i + 1, last)] - outline[std::max(i - 1, 0)];
        const Vec3 out = outwards(at.x);
        return Vertex{out * outline[i].x + kUp * outline[i].y, normalized(out * slope.y - kUp * slope.x), at};
    });
}

} // namespace tc
