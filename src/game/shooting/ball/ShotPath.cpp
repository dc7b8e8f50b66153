/*
 * Supplies the numbers behind a computer's shot: heights that suit the distance, and points along
 * the curve. Both point functions take the control points goal first, so their samples run from
 * the goal back to the ball. Nothing here keeps state between calls.
 */
#include "game/shooting/ball/ShotPath.h"

#include "engine/core/Bezier.h"

#include <array>

namespace tc {

namespace {

// The rows must stay sorted by distance, because heightsAt() stops at the first one that is far
// enough.
constexpr std::array<DataShootAI, 6> kHeights{{
    {16.5F, 2.6F, 2.1F, 2.4F, 4.3F, 0.145F, 0.76F},
    {19, 2.8F, 2.2F, 2.4F, 4.3F, 0.145F, 1.5F},
    {21, 2.8F, 2.2F, 2.4F, 4.3F, 0.145F, 1.8F},
    {23, 2.8F, 2.3F, 2.55F, 4.3F, 0.145F, 2.2F},
    {27, 3.0F, 1.8F, 2.6F, 4.3F, 0.145F, 2.6F},
    {35, 3.2F, 1.6F, 2.8F, 4.3F, 0.145F, 2.8F},
}};

} // namespace

// Blends the two rows around the distance: 20 m lies midway between 19 and 21, so the last height
// becomes 1.65. Beyond 35 m the last row holds unchanged.
DataShootAI heightsAt(float distance) {
    for (std::size_t i = 1; i < kHeights.size(); ++i) {
        const DataShootAI& near = kHeights[i - 1];
        const DataShootAI& far = kHeights[i];
        if (distance > far._distance) continue;
        const float t = inverseLerp(near._distance, far._distance, distance);
        const auto mix = [&](float DataShootAI::*height) { return lerp(near.*height, far.*height, t); };
        return {distance,
                mix(&DataShootAI::_yMid_Min),
                mix(&DataShootAI::_yEnd_Min_When_Mid_Min),
                mix(&DataShootAI::_yEnd_Max_When_Mid_Min),
                mix(&DataShootAI::_yMid_Max),
                mix(&DataShootAI::_yEnd_Min_When_Mid_Max),
                mix(&DataShootAI::_yEnd_Max_When_Mid_Max)};
    }
    return kHeights.back();
}

std::vector<Vec3> samplePath(Ease easing, std::span<const Vec3> points, int slide) {
    std::vector<Vec3> samples;
    for (int i = 0; i <= slide + 1; ++i) {
        // Dividing by slide + 1 makes the last parameter exactly 1: a slide of 20 gives 22 points,
        // both ends included.
        samples.push_back(bezierPoint(points, ease(easing, static_cast<float>(i) / static_cast<float>(slide + 1))));
    }
    return samples;
}

Vec3 findPointInPathAtZ(Ease easing, std::span<const Vec3> points, int slide, float z) {
    const std::vector<Vec3> samples = samplePath(easing, points, slide);
    const auto behind = std::ranges::find_if(samples, [z](Vec3 sample) { return sample.z < z; });
    if (behind == samples.end()) return {};
    if (behind == samples.begin()) return *behind;
    const Vec3 ahead = *std::prev(behind);
    // Between samples at -4 and -2, a z of -3 gives 0.5, the point halfway.
    return lerp(*behind, ahead, inverseLerp(behind->z, ahead.z, z));
}

} // namespace tc
