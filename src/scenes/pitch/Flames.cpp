/*
 * Sets particle fire on the ball and along the edges of the camera's view. Each set hangs under a
 * hearth, whose Animator runs `setBurning` over the children, so that one bool starts or stops
 * them together. The fires do not play by themselves when enabled; they wait for that Animator.
 * `tongues` derives a whole flame from one size, and the callers then override the values that
 * should not follow it.
 */
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/render/ParticleSystem.h"
#include "game/shooting/scenery/ViewEdge.h"
#include "scenes/pitch/BallLook.h"
#include "scenes/pitch/Unlit.h"

namespace tc {

namespace {

void setBurning(Object& flames, float burning) {
    for (int i = 0; i < flames.childCount(); ++i) {
        // Each direct child is expected to carry a ParticleSystem, so hang nothing else directly
        // under a hearth.
        auto& fire = flames.child(i).require<ParticleSystem>();
        if (burning == 0) fire.stop();
        // A fire that already plays is left alone, so the same value can be applied again without
        // a second `play`.
        if (burning != 0 && !fire.isPlaying()) fire.play();
    }
}

/// An object whose children all burn while its bool "FlamesIn" is set.
Object& addHearth(Object& parent, std::string name) {
    const auto state = [](const char* stateName, float burning) {
        return AnimatorState{.name = stateName,
                             .properties = AnimationClip{stateName}.track({{0, burning}}, setBurning)};
    };
    const auto lit = [](const AnimatorParameters& values) { return values["FlamesIn"] != 0; };
    Object& hearth = parent.addChild(std::move(name));
    hearth.add<Animator>(std::make_shared<AnimatorController>(AnimatorController{
        {state("Out", 0), state("Burning", 1)},
        {{.from = "Out", .to = "Burning", .when = lit}, {.from = "Burning", .to = "Out", .when = std::not_fn(lit)}}}));
    return hearth;
}

/// Tongues of fire about `size` tall, rising from a box.
ParticleSettings tongues(float size, float rate, Vec3 volume) {
    // Speed and lift grow with the size: at size 0.5 a particle starts at 0.4 to 0.85 and is drawn
    // upwards at 1.
    return {.rate = rate,
            .life = {0.35F, 0.65F},
            .speed = {0.8F * size, 1.7F * size},
            .size = {0.7F * size, 1.2F * size},
            .volume = volume,
            .spread = 14,
            .gravity = {0, 2 * size, 0},
            .colors = {kWhite, kWhite, Color::hex(0xFFD9A0)},
            .endTint = Color::hex(0xFF9050),
            .sizeOverLife = {{0, 0.6F}, {0.25F, 1}, {1, 0.3F}},
            .alphaOverLife = {{0, 0}, {0.15F, 0.9F}, {0.6F, 0.8F}, {1, 0}}};
}

ParticleSystem& addFire(Object& hearth, std::string name, Vec3 position, ParticleSettings settings) {
    auto& fire = hearth.addChild(std::move(name), position)
                     .add<ParticleSystem>(std::move(settings), unlitSprite(assets::texture("Pitch/flame")));
    fire.playOnEnable = false;
    return fire;
}

} // namespace

Object& addBallFlames(Object& ball, float radius) {
    Object& flames = addHearth(ball, "Flames");
    addFire(flames, "Fire", Vec3{0, 0.5F, 0.3F} * radius, tongues(3.2F * radius, 46, Vec3{1.6F, 0.8F, 1} * radius));
    // At radius 0.1 the size is 0.04, which gives a speed of only 0.032 to 0.068; the fixed speeds
    // below replace that.
    ParticleSettings sparks = tongues(0.4F * radius, 16, Vec3{2.4F * radius});
    sparks.speed = {0.9F, 1.9F};
    sparks.spread = 30;
    addFire(flames, "Sparks", {}, sparks);
    return flames;
}

Object& addCameraFlames(Object& camera) {
    // A metre ahead, where the view is about this tall.
    constexpr float kViewHeight = 0.73F;
    Object& flames = addHearth(camera, "CamFlames");
    flames.setLocalPosition(kForward);
    const auto addEdge = [&](const char* name, Vec2 edge, ParticleSettings settings) {
        settings.local = true;
        ParticleSystem& fire = addFire(flames, name, {}, std::move(settings));
        fire.material->queue = 10;
        fire.object().add<ViewEdge>(edge);
    };
    // The box is 1.46 wide, twice the view's height, so the embers span a wide screen too.
    ParticleSettings embers = tongues(0.011F, 70, {2 * kViewHeight, 0.2F, 0});
    embers.life = {0.7F, 1.3F};
    embers.speed = {0.1F, 0.3F};
    addEdge("Embers", {0, -0.8F}, embers);
    addEdge("Below", {0, -1.04F}, tongues(0.07F, 300, {2 * kViewHeight, 0.01F, 0}));
    addEdge("Left", {-1.02F, -0.6F}, tongues(0.052F, 130, {0.03F, 0.5F * kViewHeight, 0}));
    addEdge("Right", {1.02F, -0.6F}, tongues(0.052F, 130, {0.03F, 0.5F * kViewHeight, 0}));
    return flames;
}

} // namespace tc
