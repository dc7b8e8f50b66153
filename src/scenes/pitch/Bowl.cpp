#include "scenes/pitch/Bowl.h"

#include "scenes/pitch/Stadium.h"
#include "scenes/pitch/Turf.h"

namespace tc::bowl {

namespace {

constexpr float kCornerRadius = 22;
constexpr float kCornerLength = kCornerRadius * kPi / 2;
/// Half the straight part of an end and of a side.
constexpr float kHalfEnd = kPitchWidth / 2 + 12.5F - kCornerRadius;
constexpr float kHalfSide = kPitchLength / 2 + kStandBehindGoal - kCornerRadius;
constexpr float kQuarter = kHalfEnd + kCornerLength + kHalfSide;
constexpr int kSegments = 128;

/// The light pools under the lamps, and thins out between them.
Color floodlitAt(float along) { return kWhite.shaded(0.92F + 0.08F * std::cos(along / circuit() * 2 * kPi * 32)); }

} // namespace

float circuit() { return 4 * kQuarter; }

Mat4 frameAt(float along, Vec2 section) {
    // Worked out for the quarter to the right of the goal, and mirrored into the other three.
    const float signedAlong = std::remainder(along, circuit());
    const bool farHalf = std::abs(signedAlong) > kQuarter;
    const float inQuarter = kQuarter - std::abs(std::abs(signedAlong) - kQuarter);
    const Vec3 mirror{std::copysign(1.0F, signedAlong), 1, farHalf ? -1 : 1};

    const float turn = clamp01((inQuarter - kHalfEnd) / kCornerLength) * kPi / 2;
    const Vec3 outwards = Vec3{std::sin(turn), 0, std::cos(turn)} * mirror;
    const Vec3 spine{std::min(inQuarter, kHalfEnd), section.y, std::min(kQuarter - inQuarter, kHalfSide)};
    return compose(spine * mirror + outwards * (kCornerRadius + section.x) - kForward * (kPitchLength / 2),
                   lookRotation(outwards));
}

void sweep(MeshBuilder& mesh, const Band& band) {
    const auto pointAt = [](int segment, Vec2 section) {
        return Vec3{frameAt(circuit() * static_cast<float>(segment) / kSegments, section)[3]};
    };
    // Measured along the band itself, which is longer than the front wall round the corners.
    const Vec2 middle = (band.from + band.to) / 2.0F;
    std::array<float, kSegments + 1> lengths{};
    for (int i = 1; i <= kSegments; ++i)
        lengths.at(i) = lengths.at(i - 1) + glm::distance(pointAt(i - 1, middle), pointAt(i, middle));
    const float tilesPerMetre = std::round(lengths.back() / band.tile) / lengths.back();

    mesh.grid({kSegments, 1}, [&](Vec2 at) {
        const int segment = roundToInt(at.x * kSegments);
        return Vertex{pointAt(segment, lerp(band.from, band.to, at.y)),
                      kUp,
                      {lengths.at(segment) * tilesPerMetre + band.shift, lerp(0.02F, 0.96F, at.y)},
                      (lerp(band.fromColor, band.toColor, at.y) * floodlitAt(at.x * circuit())).packed()};
    });
}

} // namespace tc::bowl
