/*
 * Turns surfaces into skinned grids of vertices and hands them to the mesh builder. `sample`
 * evaluates position, normal and bone weights at every corner of the cells, and `weave` feeds that
 * grid to the builder, as it is or mirrored. `Loft::at` supplies points on a tube, and `Influence`
 * gathers the weights that end up in a vertex.
 */
#include "scenes/figure/Sculptor.h"

namespace tc {

namespace {

// Goes through `p[1]` at 0 and `p[2]` at 1; the outer two only shape the slopes.
template <class Value> Value catmullRom(const std::array<Value, 4>& p, float t) {
    const Value cubic = 3.0F * (p[1] - p[2]) + p[3] - p[0];
    const Value square = 2.0F * p[0] - 5.0F * p[1] + 4.0F * p[2] - p[3];
    return p[1] + 0.5F * t * (p[2] - p[0] + t * (square + t * cubic));
}

// Needs at least two sections. With five, 0.6 along is place 2.4: span 2, 0.4 of the way. The end
// sections stand in for their missing neighbours, and shade is blended linearly so that it can't
// overshoot.
Section sectionAt(const std::vector<Section>& sections, float along) {
    const int last = static_cast<int>(sections.size()) - 1;
    const float place = along * static_cast<float>(last);
    const int span = std::clamp(static_cast<int>(place), 0, last - 1);
    const float t = place - static_cast<float>(span);
    const Section& a = sections[std::max(span - 1, 0)];
    const Section& b = sections[span];
    const Section& c = sections[span + 1];
    const Section& d = sections[std::min(span + 2, last)];
    return {catmullRom<Vec3>({a.centre, b.centre, c.centre, d.centre}, t),
            catmullRom<Vec3>({a.radii, b.radii, c.radii, d.radii}, t),
            catmullRom<float>({a.tilt, b.tilt, c.tilt, d.tilt}, t), lerp(b.shade, c.shade, t)};
}

Vertex mirrorImage(Vertex vertex) {
    vertex.position.x = -vertex.position.x;
    vertex.normal.x = -vertex.normal.x;
    // The weights stay as they are; only the bones change sides.
    for (std::uint8_t& each : vertex.bones) each = bone::opposite(static_cast<bone::Index>(each));
    return vertex;
}

} // namespace

SurfacePoint Loft::at(float turn, float along) const {
    const Section section = sectionAt(sections, along);
    Vec2 round{-std::sin(turn * 2 * kPi), std::cos(turn * 2 * kPi)};
    // The product is 0 on the axes and a quarter on the diagonals, so a squareness of 0.4 pushes
    // the corners out by 10% and leaves the radii alone.
    round *= 1 + squareness * round.x * round.x * round.y * round.y;
    const Vec3 side{std::cos(section.tilt * kDegToRad), std::sin(section.tilt * kDegToRad), 0};
    const float depth = round.y > 0 ? section.radii.y : section.radii.z;
    return {section.centre + side * (round.x * section.radii.x) + front * (round.y * depth),
            {turn, along},
            kWhite.shaded(section.shade)};
}

Influence& Influence::then(bone::Index next, float value, float from, float to) {
    const float share = smoothRamp(value, from, to);
    // Scaling the old weights before adding the share keeps the sum at 1. Order matters: a later
    // bone takes its share from all those before it.
    for (float& weight : weights_) weight *= 1 - share;
    weights_.at(next) += share;
    return *this;
}

void Influence::applyTo(Vertex& vertex) const {
    auto left = weights_;
    for (int slot = 0; slot < 4; ++slot) {
        // Each pick is set to 0, so the next search finds the next strongest. Whatever is left
        // after four is dropped, and the division below brings the sum back to 1.
        auto* const strongest = std::ranges::max_element(left);
        vertex.bones.at(slot) = static_cast<std::uint8_t>(strongest - left.begin());
        vertex.weights[slot] = std::exchange(*strongest, 0.0F);
    }
    vertex.weights /= glm::dot(vertex.weights, Vec4{1});
}

Size Sculptor::cellsFor(Size finest) const { return glm::max(Size{glm::round(Vec2{finest} * fineness_)}, Size{4, 2}); }

Size Sculptor::cellsFor(const Loft& loft, int around, int rowsPerSpan) const {
    const int rows = loft.spans() * rowsPerSpan;
    const Size cells = cellsFor({around, rows});
    // Five spans at two rows each and a fineness of 0.4 would get 4 rows; this raises them to 5,
    // so no section is skipped. Very coarse meshes may skip some.
    return {cells.x, fineness_ > 0.3F ? std::max(cells.y, loft.spans()) : cells.y};
}

std::vector<Vertex> Sculptor::sample(Size cells, const Surface& surface, const Skinning& skinning) {
    // Normals come from the surface itself, just inside its edges, so seams and tips shade smoothly.
    constexpr float kStep = 0.004F;
    constexpr float kMagnify = 1e4F;
    std::vector<Vertex> grid;
    for (int row = 0; row <= cells.y; ++row) {
        for (int column = 0; column <= cells.x; ++column) {
            const Vec2 place = Vec2{column, row} / Vec2{cells};
            const SurfacePoint point = surface(place);
            // Only the height is held inside. Sideways the steps go slightly past 0 and 1, so a
            // surface must accept that, as a loft's full turn does.
            const Vec2 inside{place.x, std::clamp(place.y, 2 * kStep, 1 - 2 * kStep)};
            const auto slope = [&](Vec2 step) {
                return (surface(inside + step).position - surface(inside - step).position) * kMagnify;
            };
            // The order of the two slopes decides which way the normal points.
            const Vec3 normal = normalized(glm::cross(slope({0, kStep}), slope({kStep, 0})));
            skinning(point.position)
                .applyTo(grid.emplace_back(Vertex{point.position, normal, point.uv, point.color.packed()}));
        }
    }
    return grid;
}

void Sculptor::weave(int part, Size cells, const std::vector<Vertex>& grid, bool mirrored) {
    builder_.part = part;
    builder_.grid(cells, [&](Vec2 place) {
        const Size corner{glm::round(place * Vec2{cells})};
        // Mirroring reverses the winding of the triangles; reading the columns from the other end
        // reverses it back. With 8 cells, column 0 takes column 8.
        const Vertex& vertex = grid.at(corner.y * (cells.x + 1) + (mirrored ? cells.x - corner.x : corner.x));
        return mirrored ? mirrorImage(vertex) : vertex;
    });
}

void Sculptor::add(int part, Size cells, const Surface& surface, const Skinning& skinning) {
    weave(part, cells, sample(cells, surface, skinning), false);
}

void Sculptor::addPair(int part, Size cells, const Surface& surface, const Skinning& skinning) {
    const auto grid = sample(cells, surface, skinning);
    weave(part, cells, grid, false);
    weave(part, cells, grid, true);
}

} // namespace tc
