/*
 * Creates the `LevelManager` and connects it to the pitch, the loading screen, the fireball button
 * and the pause window. The manager comes first, because the controls built later bind their
 * clicks to it and store their texts and objects in it. Clicks then run from the buttons into the
 * manager or the ball. A match and a career level share this code, and the manager's match flags
 * decide how the pause window is laid out.
 */
#include "scenes/career/LevelHud.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/render/LineRenderer.h"
#include "game/career/LevelManager.h"
#include "game/core/LevelLoader.h"
#include "game/shooting/ball/ShootAI.h"
#include "game/shooting/targets/DianaScript.h"
#include "game/shooting/targets/GoalSpotMode.h"
#include "scenes/home/Economy.h"
#include "scenes/home/SettingsWindow.h"
#include "scenes/kit/Kit.h"
#include "scenes/pitch/Pitch.h"
#include "scenes/startup/LoadingScreen.h"

namespace tc {

namespace {

// Used for a career level alone. The cost is left blank for the level to fill through
// `pauseCostText`.
void addRetryAndCost(Object& body, LevelManager& level) {
    kit::button(body, "Retry", "Pause.Retry", place::bottom({-65, 74}, {122, 46}), kit::kBlue)
        .onClick(level, &LevelManager::ReloadLevel, false);
    kit::sentence(body, "Note", "Pause.Cost", place::bottom({-18, 28}, {212, 30}), 12).colored(kit::kMist);
    Object& heart = kit::icon(body, "Heart", "heart", place::bottom({108, 28}, {30, 30})).object();
    level.pauseCostText = kit::title(heart, "Cost", kit::literal(), place::fill(0, 2, 0, 0), 15);
}

} // namespace

LevelManager& addLevelManager(Object& holder, const Pitch& pitch, LevelLoader& loader) {
    auto& level = holder.add<LevelManager>();
    level.Loader = loader;
    level.BallFlames = pitch.ballLook.flames.require<Animator>();
    level.CamFlames = pitch.cameraFlames.require<Animator>();
    level.maTrail = pitch.ballLook.trail.material;
    level.fireTexture = paintFireTrail();
    level.hexBall = pitch.ballLook.hexagonal;
    level.esfBall = pitch.ballLook.spherical;
    level.MyDianaScript = pitch.targets.board;
    level.GoalSpotObject = pitch.targets.steelWall;
    // The board and the level point at each other, so the board needs this link back once the
    // level exists.
    pitch.targets.board.MainScript = level;
    return level;
}

MatchGround buildMatchGround(World& world) {
    const Pitch pitch = buildPitch(world);
    LevelLoader& loader = addLoadingScreen(world);
    const Economy economy = addEconomy(world);
    LevelManager& level = addLevelManager(world.create("LevelManager"), pitch, loader);
    // Replaces the limit on kicks, which a match doesn't take from a level's settings here.
    level.maxShoots = LevelManager::kOutOfReach;
    return {pitch, loader, economy, level};
}

Button& addFireballButton(Object& canvas, LevelManager& level, const Pitch& pitch, const Economy& economy) {
    Button& button =
        kit::iconButton(canvas, "Fireball", "fire", place::bottomRight({-44, 52}, {62, 66}), kit::kRed, kit::kRound);
    makeRoomForBanner(button.object());
    kit::playWhenShown(button.object(), kit::popIn());
    level.superShotsText = kit::badge(button.object(), "", kit::kInk);
    // Room for the five characters of the longest count.
    rectOf(*level.superShotsText->object().parent()).setPlace(place::topRight({-7, -7}, {38, 24}));

    // The ball receives the button itself and can switch it. Although `pitch` is const, that
    // doesn't extend to the ball it refers to.
    pitch.ball.SuperShot = button.object();
    // Each turn shows it where a fireball can be used: not for the boxes, a shoot-out or the tutorial.
    button.object().setActive(false);
    pitch.ball.Offer = economy.fireballOffer;
    // One click has two receivers: the ball arms the shot and the level turns on the effects. Both
    // bindings are needed for the shot and its look to agree.
    button.onClick(pitch.ball, &Shoot::EnableSuperShoot).onClick(level, &LevelManager::EnableSuperShootEffects);
    return button;
}

void addPauseWindow(Object& canvas, LevelManager& level, const Economy& economy) {
    // The flags are read once, while the window is built. Set `isMundial` or `isMultiplayer`
    // before this call, or a match gets the career layout with its retry button.
    const bool match = level.isMundial || level.isMultiplayer;
    const kit::Window window = kit::window(canvas, "Pause", "Pause.Title", {284, 320});
    level.PauseScreen = window.root;
    level.Carrusel = economy.heartsOffer;

    addAudioSwitches(window.body, place::band(1, -86, 96, 16));
    kit::labelledButton(window.body, "Resume", "play", "Pause.Resume", place::bottom({0, 136}, {252, 56}))
        .onClick(level, &LevelManager::PauseGame);
    // In a career level this button shares a row with Retry. Centred at 65 and -65 and 122 wide,
    // they cover 4 to 126 and -126 to -4, which leaves a gap of 8. A match has no Retry, so the
    // button moves to the middle and widens to 180.
    kit::button(window.body, "GiveUp", "Pause.GiveUp", place::bottom({match ? 0 : 65, 74}, {match ? 180 : 122, 46}),
                kit::kRed)
        .onClick(level, &LevelManager::PauseLoadHome);
    if (match) {
        kit::sentence(window.body, "Note", "Pause.Forfeit", place::band(0, 28, 30, 16), 12).colored(kit::kMist);
    } else {
        addRetryAndCost(window.body, level);
    }

    // The top bar's settings button is reused as the opener: its picture is swapped and a click
    // handler added. The lookup depends on the button's face having a child named "Icon".
    Button& opener = economy.bar.settingsButton;
    const Ref<Object> sign = opener.face->find("Icon");
    sign->require<Image>().sprite = assets::texture("Icons/pause");
    opener.onClick(level, &LevelManager::PauseGame);
}

} // namespace tc
