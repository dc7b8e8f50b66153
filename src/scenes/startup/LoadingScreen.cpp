/*
 * Builds the loading screen once, hidden, and hands its parts to a `LevelLoader`. The loader sits
 * on the canvas and not on the screen, so it stays active while the screen is switched off.
 */
#include "scenes/startup/LoadingScreen.h"

#include "game/home/menus/ClipHelpers.h"
#include "game/home/menus/Followers.h"
#include "scenes/home/BottomPanel.h"
#include "scenes/kit/Kit.h"

namespace tc {

namespace {

// Higher than the login canvas, whose order is 90.
constexpr int kCanvasOrder = 100;

// Lift, spin and shadow share this length, so they stay in step when the clip loops.
constexpr float kBounceSeconds = 0.7F;

// Begins and ends on the same value, so the loop has no jump. The rise slows towards the top and
// the fall speeds up, as under gravity.
Curve bounce(float onTheGrass, float atTheTop) {
    return {{0, onTheGrass}, {kBounceSeconds / 2, atTheTop, Ease::OutQuad}, {kBounceSeconds, onTheGrass, Ease::InQuad}};
}

// "Lift" carries the height and its child "Ball" the spin, so that neither track disturbs the
// other. The shadow shrinks to 0.6 as the ball reaches its highest point.
void addBouncingBall(Object& screen) {
    Object& spot = addRect(screen, "Bounce", place::centre({0, -66}, {}));
    kit::glow(spot, place::centre({0, 70}, {260, 260}), kWhite.withAlpha(0.3F));
    kit::glow(spot, place::centre({}, {130, 34}), kit::kWell).object().name = "Shadow";
    kit::icon(addRect(spot, "Lift", place::centre({}, {})), "Ball", "ball", place::centre({}, {76, 76}));

    AnimationClip clip{"Bounce"};
    clip.on("Lift").track(bounce(34, 130), [](Object& lift, float y) { setAnchoredPosition(lift, {0, y}); });
    clip.on("Lift/Ball").spin({{0, 0}, {kBounceSeconds, -360}});
    clip.on("Shadow").scale(bounce(1, 0.6F));
    kit::playWhenShown(spot, clip.looping());
}

} // namespace

LevelLoader& addLoadingScreen(World& world) {
    Object& canvas = kit::canvas(world, "LoadingScreen", kCanvasOrder);
    Object& screen = addRect(canvas, "Screen");
    kit::backdrop(screen).raycastTarget = true;
    kit::logo(screen, place::centre({0, 205}, {210, 112}));
    addBouncingBall(screen);
    addRect(screen, "Card", place::centre({0, 20}, {290, 220}));
    // It enters as the statistics' tip does, but has no window whose sound that should cue.
    Object& tip = addTip(screen, place::bottom({0, 160}, {290, 64}));
    // The tip's opening, set on the next line, refers to a method of this component.
    tip.add<ParaEvitarError>();
    kit::playWhenShown(tip, tipOpening(&ParaEvitarError::OpenWindow));
    kit::title(screen, "Label", "Loading.Title", place::bottom({0, 108}, {260, 30}));

    // Nothing of the world shows through, so it need not be drawn while the next scene loads.
    screen.add<DisableCameraAfterThis>();
    auto& loader = canvas.add<LevelLoader>();
    loader.LoadingScreen = screen;
    loader.LoadingBar = kit::progressBar(screen, "Bar", place::bottom({0, 78}, {270, 20}));
    loader.LoadingBar->size = 0;
    // Comes last, when the loader has its references.
    screen.setActive(false);
    return loader;
}

} // namespace tc
