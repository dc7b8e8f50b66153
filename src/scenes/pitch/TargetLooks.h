// The things that game modes put on the pitch, as they are seen. All face -z, and none has a collider.
#pragma once

#include "engine/render/Material.h"

#include <vector>

namespace tc {

class Image;
class MeshRenderer;
class Object;

/// Three rings of equal width. Answers their parent, whose `Animation` has "AroInit", and "Aro1" to "Aro3" for a hit
/// from the centre outwards.
Object& addTargetBoardLook(Object& board, float radius);

struct HoopLook {
    /// The multiplier's sign, and its pictures for one, two and three hoops passed.
    Image& sign;
    std::vector<TexturePtr> signs;
};

/// Looks the same from behind. Gives `hoop` an `Animation` with "CircleAnim2" (passed) and "CircleAnim3" (placed).
HoopLook addHoopLook(Object& hoop, float radius);

MaterialPtr makeCrateMaterial();
MaterialPtr makeSteelMaterial();
/// A box of that size: gives `box` its `MeshRenderer`, and the `Animation` of a box that has scored.
MeshRenderer& addBoxLook(Object& box, MaterialPtr material, Vec3 size);

} // namespace tc
