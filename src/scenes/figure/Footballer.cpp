#include "scenes/figure/Footballer.h"

#include "engine/render/MeshRenderer.h"
#include "scenes/figure/Bones.h"

namespace tc {

Footballer addFootballer(Object& object, const Outfit& outfit, FigureBuild /*build*/) {
    auto& rig = object.add<Rig>(footballerSkeleton());
    auto& renderer = object.add<MeshRenderer>(nullptr, outfit.all());
    renderer.rig = rig;
    Object& anchor = rig.bone(bone::kHead).addChild("HeadEnd", {0, 0.1F, 0.01F});
    return {rig, renderer, anchor, rig.bone(bone::kLeftHand), rig.bone(bone::kRightHand)};
}

} // namespace tc
