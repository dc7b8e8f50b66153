#include "scenes/wardrobe/WardrobeParts.h"

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/scene/Tween.h"
#include "engine/ui/CameraView.h"
#include "game/home/wardrobe/CustomizationManager.h"
#include "game/home/wardrobe/CustomizationRotation.h"
#include "game/home/wardrobe/RewardsDresser.h"
#include "scenes/figure/KitPainter.h"
#include "scenes/kit/Kit.h"
#include "scenes/online/Performer.h"
#include "scenes/pitch/BallLook.h"
#include "scenes/pitch/Unlit.h"

namespace tc::dressingRoom {

namespace {

using Gear = CustomizationManager::GearType;

constexpr int kModelLayer = 10;
constexpr float kBallRadius = 0.11F;

/// Where the camera looks at the whole man, and at his head.
const Vec3 kCameraAfar{0, 0.98F, -5.2F};
const Vec3 kCameraNear{0, 1.68F, -2.4F};
constexpr float kWide = 24;

class CloseUp final : public Component {
public:
    Ref<Camera> camera;

private:
    static constexpr float kSeconds = 0.35F;
    static constexpr float kClose = 14;

    void onEnable() override {
        Ref<Camera> lens = camera;
        startRoutine(tween(kSeconds, Ease::InOutSine, [lens](float t) {
            if (!lens) return;
            lens->object().setLocalPosition(lerp(kCameraAfar, kCameraNear, t));
            lens->fieldOfView = lerp(kWide, kClose, t);
        }));
    }
    void onDisable() override {
        if (!camera) return;
        camera->object().setLocalPosition(kCameraAfar);
        camera->fieldOfView = kWide;
    }
};

/// The footballer on his own stage, far below the home screen, and the camera that looks at him.
Camera& addModel(CustomizationManager& wardrobe, Object& turntable) {
    Object& figure = turntable.addChild("Footballer");
    const Outfit outfit = makeOutfit();
    const Footballer body = addPerformer(figure, outfit);
    wardrobe.object().getOrAdd<RewardsDresser>().PlayersHeadEnd.emplace_back(body.headAnchor);
    wardrobe.tempMats = {outfit.shirt, outfit.shorts, outfit.boots, nullptr, outfit.skin};
    wardrobe.viewSocks = outfit.socks;

    Object& ball = turntable.addChild("Ball", {0.42F, kBallRadius, -0.3F});
    wardrobe.viewHex = makeBallMaterial();
    wardrobe.viewEsf = makeBallMaterial({BallPattern::Swirl});
    wardrobe.hexBall = addBallModel(ball, BallShape::Hexagonal, kBallRadius, wardrobe.viewHex);
    wardrobe.sphereBall = addBallModel(ball, BallShape::Esferoidal, kBallRadius, wardrobe.viewEsf);
    wardrobe.viewTrail = unlitSprite(paintTrail());
    wardrobe.viewTrail->doubleSided = true;
    MeshBuilder streak;
    streak.transform = compose({0.36F, 0.02F, 0.1F}, angleAxis(180, kUp) * angleAxis(-12, kForward));
    addMesh(ball, "Trail", streak.card({0.7F, 0.16F}).finish(), wardrobe.viewTrail);

    Object& stage = *turntable.parent();
    auto& camera = stage.addChild("Camera", kCameraAfar).add<Camera>();
    camera.object().setLocalEuler({2, 0, 0});
    camera.fieldOfView = kWide;
    camera.background = kClear;
    camera.layers = layerMask(kModelLayer);
    camera.lighting.keyDirection = {0.45F, -0.55F, 0.7F};
    stage.setLayer(kModelLayer);
    return camera;
}

} // namespace

Model addView(Object& body, CustomizationManager& wardrobe) {
    Object& stage = world().create("WardrobeModel", {0, -300, 0});
    stage.setActive(false);
    Object& turntable = stage.addChild("Turntable");
    turntable.setLocalEuler({0, 200, 0});
    Camera& camera = addModel(wardrobe, turntable);

    Object& frame = kit::well(body, "Model", place::top({0, -120}, {306, 180}), 16).object();
    kit::glow(frame, place::centre({0, 6}, {300, 200}), kit::kBlue.top.withAlpha(0.55F));
    kit::picture(frame, "Podium", "Online/podium", place::bottom({0, 4}, {150, 44}));
    Object& view = addRect(frame, "View");
    view.add<CameraView>(camera).raycastTarget = true;
    view.add<Backstage>().stage = stage;
    view.add<CustomizationRotation>().player = turntable;

    Text& factor = kit::title(frame, "BallFactor", kit::literal(), place::bottomRight({-58, 18}, {108, 24}), 15)
                       .colored(kit::kGold);
    factor.style.wraps = false;
    factor.object().setActive(false);
    wardrobe.BallMultiplicatorText = factor;
    return {{wardrobe.tempMats.at(Gear::SHIRT), wardrobe.tempMats.at(Gear::PANTS), wardrobe.viewSocks},
            turntable.child(0).require<Animator>(),
            camera};
}

void addCloseUp(Object& page, Camera& camera) { page.add<CloseUp>().camera = camera; }

} // namespace tc::dressingRoom
