/*
 * Assembles a playable pitch in the world and returns references to its parts. `buildPitch` goes
 * from the surroundings to the cameras, ball, goal, keeper, targets and kicker, and the order
 * matters: later steps read fields that earlier ones filled, such as the ball's `Player` or the
 * judge's poles. The helpers above it each create one group of objects and set its tuning values.
 * Much of the wiring is plain assignment between components, so a part that moves must still come
 * after what it reads.
 */
#include "scenes/pitch/Pitch.h"

#include "game/home/wardrobe/PlayerSkinMaterial.h"
#include "game/home/wardrobe/RewardsDresser.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "game/shooting/Field.h"
#include "game/shooting/ball/BallDistance.h"
#include "game/shooting/ball/BallRotationAnim.h"
#include "game/shooting/ball/BallScript.h"
#include "game/shooting/ball/ShootAI.h"
#include "game/shooting/camera/CameraManager.h"
#include "game/shooting/camera/CameraShake.h"
#include "game/shooting/camera/SlowMotion.h"
#include "game/shooting/camera/SlowMotionAnimations.h"
#include "game/shooting/camera/SmoothLookAt.h"
#include "game/shooting/camera/SwitchCamera.h"
#include "game/shooting/judge/BallTarget.h"
#include "game/shooting/judge/GoalDetection.h"
#include "game/shooting/judge/GoalDetermine.h"
#include "game/shooting/scenery/GoalNet.h"
#include "game/shooting/sound/SimpleSoundLogic.h"
#include "game/shooting/sound/SoundManager.h"
#include "game/shooting/targets/BoxInstantiator.h"
#include "game/shooting/targets/GoalSpotMode.h"
#include "game/shooting/turns/AutoResetAfterShootFinish.h"
#include "game/shooting/turns/DemoShoot.h"
#include "scenes/figure/Kicker.h"
#include "scenes/home/Banner.h"
#include "scenes/kit/Music.h"
#include "scenes/kit/Surfaces.h"
#include "scenes/pitch/Framing.h"
#include "scenes/pitch/PitchGoal.h"
#include "scenes/pitch/PitchOrder.h"
#include "scenes/pitch/Stadium.h"

namespace tc {

namespace {

void addBounds(World& world) {
    Object& bounds = world.create("Bounds");
    bounds.setLayer(field::kUnaimedLayer);
    // The centres are set so that the face the ball meets lies on a round value: the ground is 2
    // thick and centred at -1, so its top is y = 0; the boards are 0.4 thick and centred 0.2
    // further back, so their front is at `kBoardsZ`. Change a thickness and the centre must
    // follow.
    const auto addSlab = [&bounds](const char* name, const char* tag, Vec3 size, Vec3 centre, float bounciness) {
        Object& slab = bounds.addChild(name, centre);
        slab.tag = tag;
        slab.add<BoxCollider>(size).bounciness = bounciness;
    };
    constexpr float kSpan = 240;
    addSlab("Ground", tags::kGround, {kSpan, 2, kSpan}, {0, -1, 0}, 0.55F);
    addSlab("Boards", tags::kBanner, {kSpan, field::kBoardsHeight, 0.4F},
            {0, field::kBoardsHeight / 2, field::kBoardsZ + 0.2F}, 0.8F);
    addSlab("Stand", tags::kObstacle, {kSpan, 40, 2}, {0, 20, kStandBehindGoal + 1}, 0.1F);
}

Camera& addCamera(World& world, const char* name) {
    auto& camera = world.create(name).add<Camera>();
    lightForStadium(camera);
    return camera;
}

CameraManager& addCameras(World& world, bool withBackCamera) {
    Camera& front = addCamera(world, "Main Camera");
    Object& rig = front.object();
    rig.tag = "MainCamera";
    // Marks the ball's spot in the camera's own frame. With the values in `Framing.h`, the offset
    // {0, -2.75, 6.9} turned by the pitch comes to about {0, -2.0, 7.1}: below the middle of the
    // view and ahead.
    rig.addChild("PlayerFinalPos", framing::seenFromCamera({}));
    // Lazily, so that the goal keeps still on screen while the finger is bending the ball, but quick enough to find a
    // ball that comes back off the frame or the keeper before the next kick.
    rig.add<SmoothLookAt>().damping = 3.0F;
    rig.add<CameraShake>();
    kit::music(rig, "Sound/BG_Football_Fast", 0.55F);

    auto& cameras = world.create("CameraManager").add<CameraManager>();
    cameras.setOrder(pitchOrder::kCamera);
    cameras._cameraMain = rig;
    cameras._camerasMain = {front};
    cameras._FOVlandscape = cameras._FOVportrait = framing::kFieldOfView;
    // Negative because z runs towards the goal, and the camera stands behind the ball. Height and
    // distance come from `framing`, so that the camera agrees with the points `seenFromCamera`
    // gives.
    cameras.cameraMainDistanceToBall = -framing::kCameraBehind;
    cameras.cameraMainY = framing::kCameraHeight;
    // The glide stops well short of the goal, and high: a ball that comes back then stays in front of the camera.
    cameras.testXZ = 0.8F;
    cameras.testY = 5.0F;
    if (withBackCamera) {
        Camera& back = addCamera(world, "Back Camera");
        back.fieldOfView = 68;
        // Starts switched off, so that only the front camera shows at first. Without this option
        // `_cameraBack` stays unset, which is why `buildPitch` adds the camera switch under the
        // same condition.
        back.object().setActive(false);
        cameras._cameraBack = back.object();
        cameras.yBackCamera = 1.7F;
    }

    auto& slowMotion = world.create("SlowMotion").add<SlowMotion>();
    // Far enough out to catch a shot at either corner.
    slowMotion._slowMotionRange = 5.5F;
    slowMotion._slowMotionTimeScale = 0.25F;
    slowMotion._slowMotionTime = 1.5F;
    return cameras;
}

// Needs the back camera from `addCameras`, and the finished keeper and goal, because it copies
// their materials into the switch. Materials swapped in afterwards would not reach it.
void addCameraSwitch(CameraManager& cameras, const Keeper& keeper, const GoalLook& goal) {
    auto& views = cameras.object().add<SwitchCamera>();
    views._cameraFront = cameras._cameraMain;
    views._cameraBack = cameras._cameraBack;
    views.keeperMaterials = keeper.outfit.all();
    views._matNetGoal = goal.netMaterial;
}

BallTarget& addBallTarget(World& world, RigidBody& ball) {
    Object& plane = world.create("EndPoint");
    plane.setEuler({90, 0, 0});
    auto& target = world.create("BallTarget").add<BallTarget>();
    target.setOrder(pitchOrder::kBall);
    target._ballRigidBody = ball;
    target._endPoint = plane;
    return target;
}

ShootAI& addBall(World& world) {
    Object& frame = world.create("BallParent");
    frame.add<AudioSource>(assets::sound("Sound/new_turn"), 0.6F);
    // The kick's ray lands on this, square to the kick and through the goal, so a swipe aims where it points.
    frame.addChild("AimPlane").add<BoxCollider>(Vec3{200, 200, 0.1F}).isTrigger = true;

    // The goal line is z = 0, so the ball starts 22 in front of it, raised by its radius to rest
    // on the ground.
    Object& ball = frame.addChild("Ball_AI", {0, field::kBallRadius, -22});
    ball.tag = tags::kBall;
    ball.add<SphereCollider>(field::kBallRadius).bounciness = 1;
    // `getSound` is called here before `addSounds` has created the SoundManager object, so it must
    // not come to depend on that object.
    ball.add<AudioSource>(SoundManager::getSound(SOUND_NAME::Shoot), 0.3F).pitch = 0.7F;
    auto& body = ball.add<RigidBody>();
    body.angularDrag = 1.5F;

    ball.add<BallPositionScript>();
    ball.add<MyMultiSelection>();
    auto& shot = ball.add<ShootAI>();
    shot.setOrder(pitchOrder::kBall);
    shot._ball = body;
    // The target needs the body, so the RigidBody is added before this.
    shot._ballTarget = addBallTarget(world, body).object();
    shot._ballShadow = addBallShadow(world.create("Shadows"), field::kBallRadius);
    shot._enableTouch = true;
    // A little over a second in the air from anywhere: time to bend it, and an arc that clears a wall.
    shot._speedMin = 15.5F;
    shot._speedMax = 24.5F;
    shot.factorUpConstant = 18.7F;
    shot.chuteSpeed = 20;
    shot._animationCurve = {{0, 0.2F}, {1, 1}};
    return shot;
}

Text& addDistance(World& world, Object& ball) {
    Object& canvas = kit::canvas(world, "PitchCanvas", -1);
    Text& label = kit::title(canvas, "Distance", kit::literal(), place::bottom({0, 17}, {90, 26}), 18);
    label.style.upperCase = false;
    makeRoomForBanner(label.object());
    auto& distance = canvas.add<BallDistance>();
    distance.setOrder(pitchOrder::kBeforeLevel);
    distance.Ball = ball;
    distance.PointZero = ball.parent();
    distance.DistanceText = label;
    return label;
}

AudioSource& addSounds(World& world, GoalNet& net) {
    Object& holder = world.create("SoundManager");
    auto& sounds = holder.add<SoundManager>();
    holder.add<SimpleSoundLogic>();
    // The callback holds a bare reference to `sounds`, so it must not be called once that
    // component is gone.
    net.onHit.subscribe(sounds, [&sounds] { sounds.playSoundSFX(SOUND_NAME::Ball_Hit_Net); });

    auto& crowd = holder.addChild("Crowd").add<AudioSource>(SoundManager::getSound(SOUND_NAME::BG_Crowd), 0.7F);
    crowd.loop = crowd.playOnEnable = true;
    return crowd;
}

} // namespace

Pitch buildPitch(World& world, const PitchOptions& options) {
    stageManager& stadium = buildStadium(world.create("Stadium"));
    addBounds(world);
    CameraManager& cameras = addCameras(world, options.backCamera);

    ShootAI& ball = addBall(world);
    const BallLook look = addBallLook(ball.object(), field::kBallRadius);
    look.spinner.add<BallRotationAnim>();
    ball._effect = look.trail;
    const Outfit kickerOutfit = makeOutfit();
    // These are the parts of the one outfit that `addKicker` puts on the figure further down.
    // Taken from a second `makeOutfit`, they would not be the ones he wears.
    auto& worn = ball.object().add<PlayerSkinMaterial>();
    worn.shirt = kickerOutfit.shirt;
    worn.shorts = kickerOutfit.shorts;
    worn.socks = kickerOutfit.socks;
    worn.boots = kickerOutfit.boots;
    worn.skin = kickerOutfit.skin;
    worn.hexBall = look.hexagonalMaterial;
    worn.esfBall = look.sphericalMaterial;
    worn.trail = look.trail.material;
    worn.hexModel = look.hexagonal;
    worn.esfModel = look.spherical;
    // Must come before `addKicker` and the components below, which are all hung on this object. It
    // is still empty here.
    ball.Player = world.create("Player");
    ball.relativePosPlayer = framing::seenFromCamera(-kKickerToBall);
    ball.PlayerY = 0;

    const PitchGoal goal = addGoal(world);
    // The net gets its ball only now, because the goal is built without knowing of one.
    goal.look.net.ball = ball.object();
    ball._gd = goal.detection;

    const Keeper keeper = buildKeeper();
    ball.handBone = keeper.handBone;
    dressKeeperByStage(stadium, keeper.outfit);
    if (options.backCamera) addCameraSwitch(cameras, keeper, goal.look);

    const PitchTargets targets = addTargets(world, goal.judge);
    // The frame and the markers are handed over separately: what hangs under the frame, such as
    // the net and its colliders, goes with it, while the markers can be moved without it.
    targets.boxMode.ToDesactivate = {goal.frame, keeper.object};
    targets.steelWall.goalKeeper = keeper.object;
    targets.boxMode.Tomove = goal.markers;

    auto& turns = world.create("Turns").add<DemoShoot>();
    if (options.drivesTurns) turns.object().add<AutoResetAfterShootFinish>();

    const Footballer kicker = addKicker(*ball.Player, kickerOutfit);
    ball.Player->add<SlowMotionAnimations>();
    ball.Player->add<RewardsDresser>().PlayersHeadEnd.emplace_back(kicker.headAnchor);
    // Braced initialisers run from top to bottom, so the calls in this list happen in the order
    // written. `buildWall` dereferences the two poles that `addGoal` stored in the judge, and
    // `addCameraFlames` the main camera that `addCameras` stored. The references in the result
    // point at objects the world holds, so do not keep a `Pitch` longer than its world.
    return {.ball = ball,
            .ballLook = look,
            .kicker = kicker,
            .kickerOutfit = kickerOutfit,
            .keeper = keeper,
            .wall = buildWall(*goal.judge._poleLeft, *goal.judge._poleRight),
            .judge = goal.judge,
            .turns = turns,
            .cameras = cameras,
            .cameraFlames = addCameraFlames(*cameras._cameraMain),
            .targets = targets,
            .stadium = stadium,
            .crowd = addSounds(world, goal.look.net),
            .distance = addDistance(world, ball.object())};
}

} // namespace tc
