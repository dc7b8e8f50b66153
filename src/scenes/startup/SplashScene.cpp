#include "scenes/startup/SplashScene.h"

#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "game/backend/FirebaseInitializer.h"
#include "game/core/Localization.h"
#include "game/core/TarskSpalshSceneLoader.h"
#include "game/home/menus/ClipHelpers.h"
#include "game/home/menus/SoundTriggers.h"
#include "platform/Settings.h"
#include "scenes/home/ServiceCards.h"
#include "scenes/kit/Kit.h"
#include "scenes/wardrobe/WardrobeParts.h"

#include <algorithm>
#include <cmath>

namespace tc {

namespace {

constexpr float kKickTime = 0.25F;
constexpr float kGoalTime = 0.85F;

// The ball's curve in the trail's picture, measured from its middle.
constexpr Vec2 kTrailSize{300, 240};
constexpr Vec2 kBallFrom{-80, -100};
constexpr Vec2 kBallBend{-110, 50};
constexpr Vec2 kTopCorner{106, 90};
// Where the ball comes to rest inside the goal, on the floor of the net.
constexpr Vec2 kInTheNet{90, 16};
constexpr float kDropTime = 0.7F;

Vec2 ballAt(float share) { return lerp(lerp(kBallFrom, kBallBend, share), lerp(kBallBend, kTopCorner, share), share); }

/// Bent into the top corner, then down into the net, bouncing to rest on its floor.
Vec2 ballAtTime(float time) {
    if (time < kGoalTime) {
        return ballAt(ease(Ease::OutQuad, std::clamp((time - kKickTime) / (kGoalTime - kKickTime), 0.0F, 1.0F)));
    }
    const float drop = std::min((time - kGoalTime) / kDropTime, 1.0F);
    return {std::lerp(kTopCorner.x, kInTheNet.x, ease(Ease::OutQuad, drop)),
            std::lerp(kTopCorner.y, kInTheNet.y, ease(Ease::OutBounce, drop))};
}

AnimationClip shotClip(SoundSplashManager& chimes, AnimationChain& motto) {
    const Curve flight{{kKickTime, 0}, {kGoalTime, 1, Ease::OutQuad}};
    const auto uncover = [](Object& trail, float share) {
        // Once the ball is in, the whole picture shows, glow and all.
        trail.require<Image>().fillAmount = share < 1 ? ballAt(share).x / kTrailSize.x + 0.5F : 1;
        setAlpha(trail, share * share);
    };
    AnimationClip clip{"Shot"};
    // A chime at the kick, in the net and as the ball lies still, each note a little higher than the last.
    for (const float moment : {kKickTime, kGoalTime, kGoalTime + kDropTime})
        clip.event(moment, guarded(chimes, [&chimes] { chimes.PlaySound(assets::sound("Sounds/splash")); }));
    // The kick sets off the motto, which pops in as the ball goes in.
    clip.event(kKickTime, guarded(motto, [&motto] { motto.Chain("PopIn"); }));
    clip.on("Trail").track(flight, uncover);
    // The clip's own clock, which the ball's place follows from the kick to its rest in the net.
    const Curve clock{{0, 0}, {kGoalTime + kDropTime, kGoalTime + kDropTime}};
    clip.on("Ball")
        .track(clock, [](Object& ball, float time) { setAnchoredPosition(ball, ballAtTime(time)); })
        .scale({{kKickTime, 1.7F}, {kGoalTime, 1, Ease::OutQuad}, {kGoalTime + kDropTime, 0.85F, Ease::OutQuad}})
        .spin({{kKickTime, 0}, {kGoalTime + 0.8F, -720, Ease::OutQuad}});
    clip.on("Flash").scale({{kGoalTime - 0.15F, 0}, {kGoalTime + 0.2F, 1, Ease::OutBack}});
    return clip;
}

/// The net gives as the ball hits it, and springs back.
AnimationClip netClip() {
    return AnimationClip{"Net"}.scale(
        {{kGoalTime - 0.02F, 1}, {kGoalTime + 0.08F, 1.035F, Ease::OutQuad}, {kGoalTime + 0.45F, 1, Ease::OutBack}});
}

/// A free kick, bent into the top corner. Answers what pops the motto in.
AnimationChain& addShot(Object& canvas) {
    kit::playWhenShown(kit::picture(canvas, "Goal", "Splash/goal", place::centre({0, -6}, {300, 160})).object(),
                       netClip());
    Object& shot = addRect(canvas, "Shot", place::centre({0, -60}, kTrailSize));
    Object& flash = addRect(shot, "Flash", place::centre(kTopCorner, {150, 150}));
    kit::rays(flash, place::fill());
    kit::glow(flash, place::fill(15));
    kit::picture(shot, "Trail", "Splash/trail", place::fill());
    kit::icon(shot, "Ball", "ball", place::centre(kBallFrom, {38, 38}));
    shot.add<AudioSource>();
    auto& motto = shot.add<AnimationChain>();
    motto.timeToWait = kGoalTime - kKickTime;
    kit::playWhenShown(shot, shotClip(shot.add<SoundSplashManager>(), motto));
    return motto;
}

} // namespace

void buildSplash(World& world) {
    // The screens before "Home" speak too, and the player's state is not there yet to load the table.
    Localization::Initialize();
    // Their fields are what the first drawing of a screen waits for most: made while the splash plays.
    kit::prepareLetters(Localization::LettersByUse(playersLanguage()));

    addAdsManager(world);
    world.create("Analytics").add<FirebaseInitializer>();

    auto& loader = world.create("Splash").add<TarskSpalshSceneLoader>();
    loader.MainScene = settings().mainScene;
    loader.TimeToWait = settings().splashSeconds;

    Object& canvas = kit::canvas(world);
    kit::backdrop(canvas);
    AnimationChain& mottoIn = addShot(canvas);
    kit::playWhenShown(kit::logo(canvas, place::centre({0, 180}, {290, 155})), kit::popIn());
    Text& motto =
        kit::title(canvas, "Motto", kit::literal(localized("Splash.Motto")), place::centre({0, -205}, {300, 34}), 24);
    Object& mottoObject = motto.colored(kit::kGold).object();
    mottoObject.setLocalScale(0);
    mottoIn.nextAnim = kit::addClip(mottoObject, kit::popIn());

    // Once the ball lies still, while the screen waits anyway.
    constexpr float kStill = kGoalTime + kDropTime + 0.1F;
    if (static_cast<float>(settings().splashSeconds) > kStill) dressingRoom::rehearseView(world, kStill);
}

} // namespace tc
