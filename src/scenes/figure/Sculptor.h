// Makes a skinned mesh out of smooth surfaces, most of them lofted through cross-sections.
// Whatever comes in pairs is sculpted on the right side (+x) and mirrored.
#pragma once

#include "engine/render/MeshBuilder.h"
#include "scenes/figure/Bones.h"

namespace tc {

/// An oval slice of a body.
struct Section {
    Vec3 centre;
    /// From the centre to the side, to the front and to the back.
    Vec3 radii;
    /// Degrees about z.
    float tilt = 0;
    /// Below 1 where little light gets in.
    float shade = 1;
};

struct SurfacePoint {
    Vec3 position;
    Vec2 uv = {};
    Color color = kWhite;
};

/// A tube that flows through its sections, which go from the bottom up.
struct Loft {
    std::vector<Section> sections;
    /// Above 0 the ovals fill out towards rectangles.
    float squareness = 0;
    Vec3 front = kForward;

    int spans() const { return static_cast<int>(sections.size()) - 1; }
    /// `turn` is 0 at the front and a quarter on the -x side; `along` runs from 0 to 1.
    SurfacePoint at(float turn, float along) const;
};

/// How much each bone carries a point.
class Influence {
public:
    explicit Influence(bone::Index only) { weights_.at(only) = 1; }

    /// Hands the point over to another bone, smoothly, as `value` goes from `from` to `to`.
    Influence& then(bone::Index next, float value, float from, float to);
    void applyTo(Vertex& vertex) const;

private:
    std::array<float, bone::kCount> weights_{};
};

/// 0 up to `from`, 1 from `to` on, and an S between. Either may be the greater.
inline float smoothRamp(float value, float from, float to) {
    const float t = inverseLerp(from, to, value);
    return t * t * (3 - 2 * t);
}

/// 1 at 0, falling away to nothing at about twice `width`.
inline float bell(float value, float width) {
    return std::abs(value) > 3 * width ? 0 : std::exp(-value * value / (width * width));
}

class Sculptor {
public:
    /// Gets 0..1 to the right and 0..1 upwards, as seen from outside.
    using Surface = std::function<SurfacePoint(Vec2)>;
    using Skinning = std::function<Influence(Vec3)>;

    /// The fineness is 1 for a close look, and less for a lighter mesh.
    explicit Sculptor(float fineness) : fineness_(fineness) {}

    bool detailed() const { return fineness_ >= 1; }

    void add(int part, Size cells, const Surface& surface, const Skinning& skinning);
    void addPair(int part, Size cells, const Surface& surface, const Skinning& skinning);
    /// The cells for a loft, with a row on each of its sections.
    Size cellsFor(const Loft& loft, int around, int rowsPerSpan = 2) const;
    Size cellsFor(Size finest) const;

    MeshPtr finish() { return builder_.finish(); }

private:
    static std::vector<Vertex> sample(Size cells, const Surface& surface, const Skinning& skinning);
    void weave(int part, Size cells, const std::vector<Vertex>& grid, bool mirrored);

    MeshBuilder builder_;
    float fineness_;
};

} // namespace tc
