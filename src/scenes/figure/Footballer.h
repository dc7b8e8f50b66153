// The one figure that kicker, keeper, wall and wardrobe share: 1.83 m tall, on the ground at his object, facing +z.
#pragma once

#include "scenes/figure/Outfit.h"

namespace tc {

class MeshRenderer;
class Object;
class Rig;

enum class FigureBuild {
    Detailed, ///< For a close look.
    Light,    ///< For far away. His hair is a part of his skin.
    Keeper,   ///< Light, with gloves and long sleeves.
};

/// The skull is an egg with these half sizes round the head anchor.
inline const Vec3 kSkullRadii{0.092F, 0.108F, 0.108F};

struct Footballer {
    Rig& rig;
    /// Its materials are the outfit's, in the outfit's order.
    MeshRenderer& renderer;
    /// "HeadEnd", for hair styles and hats. A detailed figure's own hair is its sibling "Hair", which they may hide.
    Object& headAnchor;
    Object& leftHand;
    Object& rightHand;
};

/// Gives the object bones and a body. Add an `Animator` to make him move.
Footballer addFootballer(Object& object, const Outfit& outfit, FigureBuild build = FigureBuild::Detailed);

} // namespace tc
