// The tools that the head cosmetics are modelled with, and the cosmetics themselves by name.
// Places are metres from the middle of the skull, with the face towards +z.
#pragma once

#include "engine/render/MeshBuilder.h"

#include <functional>
#include <map>
#include <string_view>

namespace tc::headwear {

using Shape = std::function<void(MeshBuilder&)>;

/// Up from here, a cap covers the skull: above the brow at the front, over the ears at the sides, and low behind.
struct Hairline {
    float front = 0.42F;
    float side = 0.12F;
    float back = -0.3F;
};

Quat turnFromUp(Vec3 direction);
/// The skull's surface in a direction from its middle, and the way out from it there.
std::pair<Vec3, Vec3> onSkull(Vec3 direction);
/// A cap that follows the skull, `thickness` metres thick in each direction.
void shell(MeshBuilder& mesh, const Hairline& line, const std::function<float(Vec3)>& thickness);
/// A cone from `base` outwards, `length` long.
void spike(MeshBuilder& mesh, Vec3 base, Vec3 direction, float radius, float length);
void ellipsoid(MeshBuilder& mesh, Vec3 centre, Vec3 radii, Quat turn = {});
/// Points spread evenly over the sphere, in the order of a spiral from the top.
Vec3 spread(int index, int count);
bool underHair(Vec3 d, const Hairline& line);

/// Drawn in greys, which the chosen colour tints.
const std::map<std::string_view, Shape>& hairStyles();
/// In their own colours.
const std::map<std::string_view, Shape>& seasonRewards();

} // namespace tc::headwear
