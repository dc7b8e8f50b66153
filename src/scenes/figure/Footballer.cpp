/*
 * Turns an object into a footballer: it adds a rig and a skinned renderer, picks body and shadow
 * meshes for the wanted build, and returns the parts that callers attach to. Meshes are sculpted
 * on first use and then shared, so later figures cost no sculpting.
 */
#include "scenes/figure/Footballer.h"

#include "engine/render/MeshRenderer.h"
#include "scenes/figure/Anatomy.h"

namespace tc {

namespace {

constexpr float kLightFineness = 0.42F;
constexpr float kShadowFineness = 0.28F;
const Vec3 kSkullCentre{0, 1.725F, 0.01F};

MeshPtr sculptBody(float fineness, bool keeper) {
    Sculptor sculptor{fineness};
    anatomy::sculptTrunk(sculptor);
    anatomy::sculptArms(sculptor, keeper);
    anatomy::sculptLegs(sculptor);
    anatomy::sculptHead(sculptor);
    // A coarse body carries its hair in the skin material. A detailed one leaves it out, since
    // addHair hangs it on the head as an object that can be hidden.
    if (!sculptor.detailed()) anatomy::sculptHair(sculptor, anatomy::kSkin);
    return sculptor.finish();
}

MeshPtr sculptHair() {
    Sculptor sculptor{1};
    // Slot 0, because the hair's renderer has a single material, unlike the body's.
    anatomy::sculptHair(sculptor, 0);
    return sculptor.finish();
}

/// Sculpted once, when first needed, and shared by every figure.
template <auto Sculpt, auto... Arguments> const MeshPtr& shared() {
    // Each combination of function and arguments has its own static. shared<lightBody, false> is
    // thus one mesh, whether worn as a light body or cast as a detailed figure's shadow.
    static const MeshPtr mesh = Sculpt(Arguments...);
    return mesh;
}

MeshPtr detailedBody() { return sculptBody(1, false); }
MeshPtr lightBody(bool keeper) { return sculptBody(kLightFineness, keeper); }
MeshPtr silhouette() { return sculptBody(kShadowFineness, false); }

void addHair(Object& head, const MaterialPtr& skin) {
    // The hair is sculpted in figure coordinates, so the child undoes the head joint's offset.
    head.addChild("Hair", -jointOf(bone::kHead)).add<MeshRenderer>(shared<sculptHair>(), skin);
}

} // namespace

Footballer addFootballer(Object& object, const Outfit& outfit, FigureBuild build) {
    auto& rig = object.add<Rig>(footballerSkeleton());
    // Starts without a mesh; both branches below set one.
    auto& renderer = object.add<MeshRenderer>(nullptr, outfit.all());
    renderer.rig = rig;
    renderer.castsShadow = true;

    Object& head = rig.bone(bone::kHead);
    if (build == FigureBuild::Detailed) {
        renderer.mesh = shared<detailedBody>();
        renderer.shadowMesh = shared<lightBody, false>();
        addHair(head, outfit.skin);
    } else {
        renderer.mesh = build == FigureBuild::Keeper ? shared<lightBody, true>() : shared<lightBody, false>();
        renderer.shadowMesh = shared<silhouette>();
    }
    // The anchor lies 0.1 above the head joint and 0.01 in front of it.
    Object& anchor = head.addChild("HeadEnd", kSkullCentre - jointOf(bone::kHead));
    return {rig, renderer, anchor, rig.bone(bone::kLeftHand), rig.bone(bone::kRightHand)};
}

} // namespace tc
