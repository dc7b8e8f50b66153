/*
 * Builds the stage that the wardrobe's model stands on, the view that shows it and the hair page's
 * close-up. addCast makes the footballer, both balls, the trail and the camera, and addModel hands
 * them to the manager. Rehearsal draws the same cast once on a stage of its own, so that the
 * driver's shaders for it have been used before the window needs them.
 */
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

    // Starts from the far view, which onDisable restores at once, so the move is the same each
    // time. The camera is checked on every step since it may be destroyed during the tween.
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

/// What stands on the model's stage, and the camera that looks at it.
struct Cast {
    Outfit outfit;
    Footballer body;
    MaterialPtr hexLook;
    MaterialPtr swirlLook;
    MaterialPtr trail;
    Object& hexBall;
    Object& swirlBall;
    Camera& camera;
};

Cast addCast(Object& turntable) {
    Object& figure = turntable.addChild("Footballer");
    Outfit outfit = makeOutfit();
    const Footballer body = addPerformer(figure, outfit);

    // Its height is its radius, so the ball rests on the plane y = 0.
    Object& ball = turntable.addChild("Ball", {0.42F, kBallRadius, -0.3F});
    MaterialPtr hexLook = makeBallMaterial();
    MaterialPtr swirlLook = makeBallMaterial({BallPattern::Swirl});
    // Both shapes stand in the same place, and addModel hands both to the manager.
    Object& hexBall = addBallModel(ball, BallShape::Hexagonal, kBallRadius, hexLook);
    Object& swirlBall = addBallModel(ball, BallShape::Esferoidal, kBallRadius, swirlLook);
    MaterialPtr trail = unlitSprite(paintTrail());
    trail->doubleSided = true;
    MeshBuilder streak;
    streak.transform = compose({0.36F, 0.02F, 0.1F}, angleAxis(180, kUp) * angleAxis(-12, kForward));
    addMesh(ball, "Trail", streak.card({0.7F, 0.16F}).finish(), trail);

    // The stage is the turntable's parent, so the turntable must have one. The camera goes on the
    // stage and does not turn with the model.
    Object& stage = *turntable.parent();
    auto& camera = stage.addChild("Camera", kCameraAfar).add<Camera>();
    camera.object().setLocalEuler({2, 0, 0});
    camera.fieldOfView = kWide;
    camera.background = kClear;
    camera.layers = layerMask(kModelLayer);
    camera.lighting.keyDirection = {0.45F, -0.55F, 0.7F};
    // Set once everything is on the stage, because the camera draws this layer and no other.
    stage.setLayer(kModelLayer);
    return {std::move(outfit), body, hexLook, swirlLook, trail, hexBall, swirlBall, camera};
}

/// The footballer on his own stage, far below the home screen, and the camera that looks at him.
Camera& addModel(CustomizationManager& wardrobe, Object& turntable) {
    const Cast cast = addCast(turntable);
    wardrobe.object().getOrAdd<RewardsDresser>().PlayersHeadEnd.emplace_back(cast.body.headAnchor);
    // Indexed by gear category, hence the empty fourth place: the balls have two looks of their
    // own, passed below.
    wardrobe.tempMats = {cast.outfit.shirt, cast.outfit.shorts, cast.outfit.boots, nullptr, cast.outfit.skin};
    wardrobe.viewSocks = cast.outfit.socks;
    wardrobe.viewHex = cast.hexLook;
    wardrobe.viewEsf = cast.swirlLook;
    wardrobe.hexBall = cast.hexBall;
    wardrobe.sphereBall = cast.swirlBall;
    wardrobe.viewTrail = cast.trail;
    return cast.camera;
}

/// Puts the stage up when it is due, lets it be drawn once, and takes it down.
class Rehearsal final : public Component {
public:
    explicit Rehearsal(float delay) : delay_(delay) {}

private:
    void start() override { startRoutine(run()); }

    Routine run() {
        co_await seconds(delay_);
        const Ref<Object> stage = world().create("Rehearsal stage", {0, -300, 0});
        Camera& camera = addCast(stage->addChild("Turntable")).camera;
        // The view's picture, but small. The driver's shaders for it are the same whatever its size, but not
        // whether its sides are powers of two, which the view's are not.
        camera.setPictureSize(kPicture);
        co_await nextFrame();
        // The stage may have been destroyed while the routine waited for the frame; the reference
        // is then empty.
        if (stage) world().destroy(*stage);
    }

    static constexpr Size kPicture{30, 18};
    float delay_;
};

} // namespace

Model addView(Object& body, CustomizationManager& wardrobe) {
    Object& stage = world().create("WardrobeModel", {0, -300, 0});
    stage.setActive(false);
    Object& turntable = stage.addChild("Turntable");
    // A half turn would face him to the camera, which stands at negative z; 20 degrees more shows
    // him slightly from the side.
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
    // child(0) is the footballer because addCast adds him first; the ball comes after him.
    return {{wardrobe.tempMats.at(Gear::SHIRT), wardrobe.tempMats.at(Gear::PANTS), wardrobe.viewSocks},
            turntable.child(0).require<Animator>(),
            camera};
}

// The hair page is still hidden when it is passed in, so the camera is set before onEnable first
// runs.
void addCloseUp(Object& page, Camera& camera) { page.add<CloseUp>().camera = camera; }

void rehearseView(World& world, float delay) { world.create("Rehearsal").add<Rehearsal>(delay); }

} // namespace tc::dressingRoom
